#pragma once

#include <QByteArray>
#include <QSize>

#include <vector>

class QString;
class QTemporaryDir;

// The middle value (the upper one of an even count); 0 for none.
double median(std::vector<double> values);

// A 4000 x 3000 camera-like photo as JPEG bytes: soft gradients, shapes and grain, so it
// compresses and decodes like a real one.
QByteArray cameraPhoto(int seed);

// Resident memory of this process in MiB (VmRSS), -1 when it cannot be read.
double residentMiB();
// The peak of it so far (VmHWM).
double peakMiB();

// Processor time in seconds, which another program's load hardly changes: of this whole process
// (all its threads), and of the child processes it has waited for (theirs included).
double processorSeconds();
double childrenProcessorSeconds();

// Offscreen, the screen is 800 x 600 unless told: a 1920 x 1080 screen (or one of `size`)
// without window frames, described in a file inside dir. Call before the application exists;
// other platforms stay.
void wideOffscreenScreen(QTemporaryDir& dir, QSize size = QSize(1920, 1080));

// The data tree the first argument names ("data" when there is none), as an absolute path.
QString treeArgument(int argc, char** argv);

// The data tree copied into copy, which becomes the working directory (the game writes there,
// never into the build's tree); false, with a message, when that fails.
bool workInCopyOf(const QString& tree, QTemporaryDir& copy);
