#include "engine/tween/TextTween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/RichTextReveal.h"

namespace engine {

void TextTween::Begin() {
    letters_ = RichTextReveal::LetterCount(endText_, richText_);
}

void TextTween::Apply(std::int64_t loop, double local, bool /*fireCallbacks*/) {
    // Overshooting eases (Back, Elastic) must not type more than all or less than nothing.
    double e = std::clamp(static_cast<double>(Progress(loop, local)), 0.0, 1.0);
    auto shown = static_cast<std::size_t>(std::floor(e * static_cast<double>(letters_) + 1e-6));
    if (shown > letters_) shown = letters_;
    if (setter_) {
        setter_(RichTextReveal::Reveal(endText_, shown, richText_,
                                       shown < letters_ ? scramble_ : nullptr));
    }
}

}  // namespace engine
