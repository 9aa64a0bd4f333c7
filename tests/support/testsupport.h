#pragma once

// Shared helpers of the test programs (recording engine port, scripted random values,
// temporary data folders) live beside this header.
