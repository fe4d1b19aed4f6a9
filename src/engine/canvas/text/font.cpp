/*
 * Chooses a typeface for a character by asking the faces in order, opening a file only when the
 * search reaches it.
 */
#include "engine/canvas/text/font.h"

#include "engine/canvas/text/typeface.h"
#include "engine/scene/content.h"

namespace Engine {
namespace {

bool BelongsToPrevious(char32_t character) {
    const bool isAccent = character >= 0x300 && character <= 0x36F;
    const bool isJoiner = character == 0x200C || character == 0x200D;
    return isAccent || isJoiner;
}

}  // namespace

void Font::Describe(Fields& fields) {
    fields("faces", _faces);
    if (_faces.empty()) {
        throw DataError("needs at least one font file").Within("faces");
    }
}

Typeface& Font::TypefaceFor(char32_t character, Typeface* previous) const {
    // Comes first, so an accent stays with its letter even if an earlier face has it.
    if (previous && BelongsToPrevious(character)) {
        return *previous;
    }
    for (const Face& face : _faces) {
        if (face.Open().Has(character)) {
            return face.Open();
        }
    }
    // Describe has refused an empty list, so there is a first face.
    return _faces.front().Open();
}

void Font::Face::Describe(Fields& fields) {
    fields.Required("file", file);
    fields("weight", weight);
}

Typeface& Font::Face::Open() const {
    // Kept in the face, so the file is read once and the reference outlives the call.
    if (!opened) {
        opened = std::make_shared<Typeface>(Content::Get().Read(file), file, weight);
    }
    return *opened;
}

}  // namespace Engine
