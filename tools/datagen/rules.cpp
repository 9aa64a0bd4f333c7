#include "content.h"
void writeRules(gen::Tree&) {}
