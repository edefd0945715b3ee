#pragma once

namespace wagtide {

class BaseUrls;
class JsonStringFromFile;
class JsonStringToFile;

// An app update brings built-in content newer than what the device cached from an earlier
// version (the map of a new chapter, say, beside area scenes that need it). For every content
// file whose built-in version in the built-in manifest is above the stored manifest's, the
// built-in copy replaces the device copy and the stored manifest takes the built-in version, so
// a player offline plays the new content and the next refresh fetches only what the server
// has that is newer still. Nothing happens on a device without a stored manifest (a first start
// reads the built-in copies anyway). Returns how many files were replaced.
int AdoptNewerBuiltInContent(const JsonStringFromFile& reader, const JsonStringToFile& writer,
                             const BaseUrls& baseUrls);

}  // namespace wagtide
