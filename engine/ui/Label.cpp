/*
 * Stores the text and style of a label and turns them into styled runs on demand. Setters bump the
 * revision only on a real change, and Runs reparses when the revision differs from the one it last
 * parsed, so measuring repeatedly costs one parse.
 */
#include "engine/ui/Label.h"

#include "engine/render/Screen.h"
#include "engine/render/TextMeasurer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RichText.h"

namespace engine {

// Leaves out runs_ and runsRevision_: the latter starts at 0 while a revision is at least 1, so
// the copy's first Runs call parses its own text.
Label::Label(const Label& other)
    : Graphic(other),
      hAlign(other.hAlign),
      vAlign(other.vAlign),
      wrap(other.wrap),
      outlineWidth(other.outlineWidth),
      outlineColor(other.outlineColor),
      text_(other.text_),
      fontSize_(other.fontSize_),
      bold_(other.bold_),
      display_(other.display_),
      richText_(other.richText_) {}

void Label::SetText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text.data(), text.size());
    Touch();
}

void Label::SetFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    Touch();
}

void Label::SetBold(bool bold) {
    if (bold == bold_) return;
    bold_ = bold;
    Touch();
}

void Label::SetDisplay(bool display) {
    if (display == display_) return;
    display_ = display;
    Touch();
}

void Label::SetRichText(bool on) {
    if (on == richText_) return;
    richText_ = on;
    Touch();
}

const std::vector<TextRun>& Label::Runs() const {
    if (runsRevision_ != Revision()) {
        runsRevision_ = Revision();
        // Alpha is fixed at 1 because SetAlpha does not bump the revision; a cached alpha would go
        // stale.
        const Color c = GetColor().WithAlpha(1.0f);
        if (richText_) {
            ParseRichText(text_, c, bold_, fontSize_, runs_);
        } else {
            runs_.clear();
            if (!text_.empty()) runs_.push_back(TextRun{text_, c, bold_, 1.0f});
        }
        // ParseRichText takes no display flag, so it is set on the finished runs of both branches.
        for (TextRun& run : runs_) run.display = display_;
    }
    return runs_;
}

Vec2 Label::PreferredSize() const {
    TextMeasurer* measurer = Screen::Measurer();
    if (!measurer) return {0, 0};
    const auto& runs = Runs();
    // A wrap width of 0 asks for no wrapping.
    const float wrapWidth = wrap ? Object().Size().x : 0.0f;
    return measurer->Measure(runs.data(), static_cast<std::uint32_t>(runs.size()), fontSize_,
                             wrapWidth);
}

// Measures unwrapped even when wrap is on, unlike PreferredSize.
float Label::PreferredWidth() const {
    TextMeasurer* measurer = Screen::Measurer();
    if (!measurer) return 0.0f;
    const auto& runs = Runs();
    return measurer->Measure(runs.data(), static_cast<std::uint32_t>(runs.size()), fontSize_, 0.0f)
        .x;
}

}  // namespace engine
