#pragma once
// Conversion between the Windows-1252 code page of the knowledge base and reading files, and the
// UTF-8 that the rest of the program uses.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whether Windows-1252 leaves `byte` without a character.
constexpr bool isUndefinedCp1252Byte(unsigned char byte) {
  return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

// Every byte has a character; the five bytes that Windows-1252 leaves undefined map to U+FFFD.
std::string cp1252ToUtf8(std::string_view bytes);

// The Windows-1252 bytes of `utf8`, or nothing when a character has no Windows-1252 byte or the
// UTF-8 is malformed. `badOffset`, when given, receives the byte offset of the first such place.
std::optional<std::string> utf8ToCp1252(std::string_view utf8, std::size_t* badOffset = nullptr);

}  // namespace engine
