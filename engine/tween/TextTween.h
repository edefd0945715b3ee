#pragma once

#include <functional>
#include <string>

#include "engine/core/Random.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// Types a text into a label over the duration: at eased progress e the first e x letters of the
// end text show (see RichTextReveal for tags and scrambling). The label's previous text is
// replaced from the first frame on.
class TextTween final : public TweenCore {
  public:
    using Setter = std::function<void(const std::string&)>;

    TextTween(Setter setter, std::string endText, double seconds, bool richText, Random* scramble)
        : setter_(std::move(setter)),
          endText_(std::move(endText)),
          richText_(richText),
          scramble_(scramble) {
        duration = seconds;
    }

    const std::string& EndText() const { return endText_; }

  protected:
    void Begin() override;
    void Apply(std::int64_t loop, double local, bool fireCallbacks) override;

  private:
    Setter setter_;
    std::string endText_;
    bool richText_;
    Random* scramble_;
    std::size_t letters_ = 0;
};

}  // namespace engine
