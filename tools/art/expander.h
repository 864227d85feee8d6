#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "art/palette.h"

namespace qf::art {

// What a drawing can refer to: paints, and every element that has an id.
struct Library {
  Palette palette;
  std::map<std::string, pugi::xml_node> pieces;

  // Later documents hide the earlier ones' names. The document must outlive the library.
  void Add(pugi::xml_node root);
};

std::vector<std::string> Split(const std::string& text, const char* separators = " ,\t\r\n");
std::vector<double> ParseNumbers(const std::string& text);

// Turns the children of `drawing`, written with the shorthands of docs/art.md, into a plain SVG document that holds
// exactly the definitions it uses. `arguments` replace $1 to $9. Throws std::runtime_error for a bad drawing.
std::string ExpandToSvg(pugi::xml_node drawing, const std::string& viewBox, const std::vector<std::string>& arguments,
                        const Library& library);

}  // namespace qf::art
