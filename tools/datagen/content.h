#pragma once

#include "common.h"

// Writes the whole tree: catalogue, groups, backs, window pictures, sounds and documents.
bool writeContent(gen::Tree& tree, QString& error);

// Parts written by their own files.
void writeGraphics(gen::Tree& tree);
void writeSounds(gen::Tree& tree);
void writeRules(gen::Tree& tree);
void writeAppIcons(gen::Tree& tree);
void writeWebSite(gen::Tree& tree); // after the groups: the gallery shows their pictures
