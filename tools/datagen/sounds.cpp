#include "content.h"
void writeSounds(gen::Tree&) {}
