#pragma once

namespace velmo::art {

class Catalog;
class Workspace;

/// Draws every frame of every design, and writes the things file and the sprite file.
void writeAssetFiles(Workspace& workspace, const Catalog& catalog);

} // namespace velmo::art
