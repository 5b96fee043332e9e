#pragma once

// Picture files made on the spot for the window tests.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

namespace roadtester::testing {

/// A JPEG of the size given, left half `left`, right half `right`.
QByteArray two_colour_jpeg(int width, int height, QColor left, QColor right);

/// The JPEG with an EXIF block recording the orientation given (1 to 8).
QByteArray with_exif_orientation(const QByteArray& jpeg, int orientation);

/// The JPEG with the size in its frame header replaced: the header then
/// promises far more pixels than the data holds.
QByteArray with_header_size(const QByteArray& jpeg, int width, int height);

/// Writes the bytes to the path.
void write_bytes(const QString& path, const QByteArray& bytes);

} // namespace roadtester::testing
