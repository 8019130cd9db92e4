#pragma once

#include <QStringList>

// Frames in the real window, the guide against bare Qt Quick doing the same work: the
// parent runs each motion in a child process of each kind and prints the frames' CPU
// time and the intervals between them, and their ratios, then start to the first frame.
// `only`, where not empty, names the motions to run ("start" for the start).
int frameBench(int core, const QStringList& only);
// One motion of one kind ("guide" or "bare") in this process; prints one line a frame.
// `content` is where the guide writes, and bare reads, what the screen shows.
int frameChild(const QString& which, const QString& motion, const QString& content);
