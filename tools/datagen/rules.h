#pragma once

// The rules of the game in five languages (de, en, es, fr, nl): the RTF documents and the
// web site's rules pages are written from the same text.
struct Rules {
    const char* suffix;
    const char* title;
    const char* intro;
    const char* sections[7][2]; // heading, paragraph
    const char* closing;
};

const Rules& rulesIn(int language); // 0 .. 4
