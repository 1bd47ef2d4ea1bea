// The file of a drawing: a signature, a count and the shapes from the back to the front.
#include "framework/archive.h"
#include "model/drawing.h"

namespace {

constexpr DWORD kSignature = 0x314B535A;  // "ZSK1"
constexpr int kMaxCoordinate = 1'000'000;

// CLR_NONE stands for no paint, as StoreDrawing writes it.
Paint LoadPaint(CArchive& archive) {
    const auto color = archive.ReadValue<COLORREF>();
    return color == CLR_NONE ? Paint() : color;
}

bool IsNearPage(CPoint point) {
    // PtInRect leaves out the right and bottom edges, so -1'000'000 passes and 1'000'000 does not.
    return CRect(-kMaxCoordinate, -kMaxCoordinate, kMaxCoordinate, kMaxCoordinate).PtInRect(point);
}

// Reads the fields in the order in which StoreDrawing writes them; the two must change together.
Shape LoadShape(CArchive& archive) {
    Shape shape;
    shape.kind = static_cast<ShapeKind>(archive.ReadValue<BYTE>());
    archive >> shape.from >> shape.to;
    shape.style.fill = LoadPaint(archive);
    shape.style.outline = LoadPaint(archive);
    shape.style.lineWidth = archive.ReadValue<BYTE>();
    archive >> shape.text;
    // The kind was cast from a raw byte, so it is checked before anything uses it. The test relies
    // on Text being the last kind, and since the numbers are in the files, existing kinds must
    // keep theirs.
    if (shape.kind > ShapeKind::Text || !IsNearPage(shape.from) || !IsNearPage(shape.to))
        throw CArchiveException();
    return shape;
}

}  // namespace

void StoreDrawing(CArchive& archive, const Drawing& drawing) {
    archive << kSignature;
    // Only the shapes are written. The selection is not, so a loaded drawing starts without one.
    archive.WriteCount<DWORD>(drawing.shapes.size());
    for (const Shape& shape : drawing.shapes) {
        archive << static_cast<BYTE>(shape.kind) << shape.from << shape.to
                << shape.style.fill.value_or(CLR_NONE) << shape.style.outline.value_or(CLR_NONE)
                << static_cast<BYTE>(shape.style.lineWidth) << shape.text;
    }
}

Drawing LoadDrawing(CArchive& archive) {
    // Checked first, so that a file of another sort is refused before its bytes are taken for a
    // count.
    if (archive.ReadValue<DWORD>() != kSignature) throw CArchiveException(CArchiveException::badSchema);
    Drawing drawing;
    for (int left = archive.ReadCount<DWORD>(); left > 0; --left)
        drawing.shapes.push_back(LoadShape(archive));
    return drawing;
}
