#pragma once

#include <memory>

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A text label: string, font size (canvas units), colour, alignment, wrapping, bold and the
// rich-text subset of ParseRichText when richText is on.
class Label : public Graphic {
  public:
    unsigned Roles() const override { return kRoleGraphic | kRoleLabel; }
    Label() = default;
    // Copies the settings; the copy parses its own runs.
    Label(const Label& other);
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Label>(*this); }

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    bool Bold() const { return bold_; }
    void SetBold(bool bold);
    // The display face: a bubbly face for titles and big numbers (bold is then ignored).
    bool Display() const { return display_; }
    void SetDisplay(bool display);
    bool RichText() const { return richText_; }
    void SetRichText(bool on);

    HorizontalAlign hAlign = HorizontalAlign::Center;
    VerticalAlign vAlign = VerticalAlign::Middle;
    bool wrap = false;
    float outlineWidth = 0.0f;
    Color outlineColor{0, 0, 0, 1};

    // The styled runs of the current text (rebuilt when text or style changed).
    const std::vector<TextRun>& Runs() const;
    // Width and height the text takes on one line (or wrapped to the label's width when wrap is
    // on), in canvas units, measured by the backend's text measurer.
    float PreferredWidth() const;
    Vec2 PreferredSize() const;

  private:
    std::string text_;
    float fontSize_ = 40.0f;
    bool bold_ = false;
    bool display_ = false;
    bool richText_ = true;
    mutable std::vector<TextRun> runs_;
    mutable std::uint64_t runsRevision_ = 0;
};

}  // namespace engine
