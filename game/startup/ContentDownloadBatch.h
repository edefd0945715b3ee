#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace wagtide {

class JsonStringFromFile;
class JsonStringToFile;

// The texts downloaded in one content refresh, held until they can be written together. A text
// is taken only when it parses into its file's record; the content files are then written as
// device copies only when the whole set they make with the other device copies passes the
// content check, so a set changed across several files on the server arrives whole or not at
// all, and the device never holds a set the game cannot play.
class ContentDownloadBatch {
  public:
    ContentDownloadBatch(const JsonStringFromFile& reader, const JsonStringToFile& writer,
                         std::string folder);

    // Keeps the text of a content file or of the manifest when it parses into its record;
    // otherwise logs why and returns false.
    bool Stage(const std::string& fileName, const std::string& text);

    // The staged text of a file, if any.
    std::optional<std::string> Staged(const std::string& fileName) const;

    // Checks the device copies with every staged content file in its place; when the set is
    // sound, writes the staged content files as device copies and returns their names (those
    // whose write succeeded). When it is not, logs the problems, writes nothing and returns
    // nothing. The manifest is never written here. Staged content files are let go either way.
    std::vector<std::string> CommitContent();

    // Lets every staged text go.
    void Clear() { staged_.clear(); }

  private:
    const JsonStringFromFile& reader_;
    const JsonStringToFile& writer_;
    std::string folder_;
    std::map<std::string, std::string> staged_;
};

}  // namespace wagtide
