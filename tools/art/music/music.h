#pragma once

#include "tools/art/workspace.h"

#include <vector>

namespace velmo::art {

inline constexpr int SampleRate = 22050;

/// A quiet tune over the entry's chords, one to a bar, whose end runs into its beginning.
std::vector<float> compose(const Entry& entry);
QByteArray encodeOgg(const std::vector<float>& samples);

void generateMusic(Workspace& workspace, const QString& manifest);

} // namespace velmo::art
