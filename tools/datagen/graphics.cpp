#include "content.h"
void writeGraphics(gen::Tree&) {}
