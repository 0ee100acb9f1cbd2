#pragma once

class QString;

namespace velmo::art {

class Workspace;

/// Writes a PNG for each entry of an images.json.
void generatePictures(Workspace& workspace, const QString& manifestPath);

} // namespace velmo::art
