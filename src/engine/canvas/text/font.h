#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/asset.h"

namespace Engine {

class Typeface;

/// Font files in order of preference. Each is opened when a character first needs it.
class Font final : public Config {
public:
    static constexpr const char* DefaultPath = "fonts/default.json";

    void Describe(Fields& fields) override;

    /// The first that has the character, or else the first of all. Marks and joiners stay with
    /// `previous`, the typeface of the character before them.
    Typeface& TypefaceFor(char32_t character, Typeface* previous = nullptr) const;

private:
    struct Face {
        std::string file;
        float weight = 0.0f;  ///< Ems added to each side of every stroke.
        mutable std::shared_ptr<Typeface> opened;

        void Describe(Fields& fields);
        Typeface& Open() const;
    };

    std::vector<Face> _faces;
};

}  // namespace Engine
