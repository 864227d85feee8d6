/*
 * Reads motifs from text files and draws them as strokes of coloured pieces. ParseMotifs only
 * splits the text into motifs and their lines; a line is not interpreted until Motif::Draw, so a
 * mistake in one surfaces there, under the file and line number kept with it. Draw settles the
 * choices in a line, splits it into statements and passes each to ReadPieces, which places the
 * first pieces, repeats them, colours them and mirrors them, in that order.
 */
#include "levels/drawing/motif.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "levels/drawing/contour.h"
#include "levels/drawing/shape_families.h"
#include "levels/drawing/stains.h"
#include "levels/play/files.h"

namespace qf::levels {
namespace {

/// Divisible by every likely number of options, so that each is as likely as the next.
constexpr int kTiedChoices = 60;

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  // The added separator keeps an empty last part, which getline would drop: "a|" gives "a" and "".
  // Even an empty text gives one part, so callers may read the first without a check.
  std::istringstream stream(text + separator);
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words = Split(text, ' ');
  std::erase(words, "");
  return words;
}

float Number(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // The whole text has to be used up, so "3a" is refused rather than read as 3.
  if (error != std::errc{} || end != text.end()) throw std::runtime_error(fmt::format("'{}' is no number", text));
  return value;
}

Vec2 Pair(const std::string& text, char separator) {
  const std::vector<std::string> parts = Split(text, separator);
  if (parts.size() != 2) throw std::runtime_error(fmt::format("'{}' is no pair of numbers", text));
  return {Number(parts[0]), Number(parts[1])};
}

/// Replaces each {a|b} by one of its options, and each [a|b] by the option that `tied` names.
std::string Choose(std::string text, int tied, Random& random) {
  // The last opening bracket has no other after it, so nested choices are settled from the inside
  // out: with `tied` at 1, "{a|[b|c]}" first becomes "{a|c}".
  for (std::size_t open; (open = text.find_last_of("{[")) != std::string::npos;) {
    const bool isFree = text[open] == '{';
    const std::size_t close = text.find(isFree ? '}' : ']', open);
    if (close == std::string::npos) throw std::runtime_error("a choice is not closed");
    const std::vector<std::string> options = Split(text.substr(open + 1, close - open - 1), '|');
    text.replace(open, close - open + 1, isFree ? random.Pick(options) : options[tied % options.size()]);
  }
  return text;
}

/// What follows the colours and the family on a line.
struct Arguments {
  std::vector<Vec2> points;
  Vec2 size;
  float degrees = 0;
  bool flipped = false;
  std::vector<std::string> repeats;
};

Arguments ReadArguments(std::span<const std::string> words) {
  Arguments arguments;
  for (const std::string& word : words) {
    // Repeats are recognised first, since "x6:0,1" also holds the comma of a point and the x of a
    // size.
    if (word == "m" || word[0] == 'x' || word[0] == 'n') {
      arguments.repeats.push_back(word);
    } else if (word == "f") {
      arguments.flipped = true;
    } else if (word[0] == '@') {
      arguments.degrees = Number(word.substr(1));
    } else if (word.find(',') != std::string::npos) {
      arguments.points.push_back(Pair(word, ','));
    } else {
      // A lone number leaves the height at 0, which FirstPieces replaces by one that follows from
      // the family's aspect.
      arguments.size = word.find('x') != std::string::npos ? Pair(word, 'x') : Vec2{Number(word), 0};
    }
  }
  return arguments;
}

std::vector<Piece> FirstPieces(const Family& family, const Arguments& arguments) {
  const float width = arguments.size.x > 0 ? arguments.size.x : family.isBar ? kBarWidth : 0;
  if (arguments.points.empty() || width <= 0) throw std::runtime_error("a place and a size are needed");
  if (arguments.points.size() == 1) {
    const float height = arguments.size.y > 0 ? arguments.size.y : width * family.Aspect();
    return {{&family, arguments.points[0], {width, height}, arguments.degrees, arguments.flipped}};
  }
  std::vector<Piece> pieces;
  // Several points make a chain, one piece for each neighbouring pair. Length and heading come
  // from the pair, so a height or an angle on the line has no effect here.
  for (std::size_t i = 1; i < arguments.points.size(); ++i) {
    const Vec2 from = arguments.points[i - 1];
    const Vec2 to = arguments.points[i];
    // A bar reaches half its width past both points, so that bars meeting at a point overlap: from
    // 0,0 to 3,0 at width 0.5 it is 3.5 long.
    const float length = Distance(from, to) + (family.isBar ? width : 0);
    pieces.push_back({&family, (from + to) / 2, family.pointsUp ? Vec2{width, length} : Vec2{length, width},
                      Heading(to - from) - (family.pointsUp ? 90 : 0), arguments.flipped});
  }
  return pieces;
}

/// "x6:0,1" is six copies round a point, "x3/20:0,1" three in steps of 20 degrees, "n4:1.5,0" a row of four.
std::vector<Piece> Repeated(const std::vector<Piece>& pieces, const std::string& word) {
  const std::vector<std::string> parts = Split(word.substr(1), ':');
  const std::vector<std::string> counts = Split(parts[0], '/');
  const int count = static_cast<int>(Number(counts[0]));
  if (count < 1) throw std::runtime_error(fmt::format("'{}' makes no copies", word));
  const float turn = counts.size() > 1 ? Number(counts[1]) : 360.0f / count;
  const Vec2 point = parts.size() > 1 ? Pair(parts[1], ',') : Vec2{};
  std::vector<Piece> copies;
  // Copy 0 is the original in place, so the count includes it. Copies are added set by set, an
  // order that the cycling of colours in ReadPieces follows.
  for (int i = 0; i < count; ++i) {
    for (Piece piece : pieces) {
      if (word[0] == 'n') {
        piece.centre += point * i;
      } else {
        piece.centre = point + Rotated(piece.centre - point, turn * i);
        // The piece turns by the same angle as its centre, so the set goes round as one rigid
        // shape.
        piece.degrees += turn * i;
      }
      copies.push_back(piece);
    }
  }
  return copies;
}

void AddMirrorImages(std::vector<Piece>& pieces) {
  constexpr float kOnAxis = 0.01f;
  // Runs over a copy, because appending to the list under the loop could invalidate its iterators
  // and would mirror the images again.
  for (Piece piece : std::vector(pieces)) {
    // A piece on the axis at a multiple of 90 degrees is taken as its own image; adding one would
    // lay a second piece over it.
    const bool isOwnImage = std::abs(piece.centre.x) < kOnAxis && std::abs(std::remainder(piece.degrees, 90)) < kOnAxis;
    if (isOwnImage) continue;
    piece.centre = Mirrored(piece.centre);
    piece.degrees = -piece.degrees;
    piece.flipped = !piece.flipped;
    pieces.push_back(piece);
  }
}

std::vector<Piece> ReadPieces(std::span<const std::string> words, const Palette& palette) {
  if (words.size() < 3) throw std::runtime_error("colours, a family and a place are needed");
  const Arguments arguments = ReadArguments(words.subspan(2));
  std::vector<Piece> pieces = FirstPieces(FindFamily(words[1]), arguments);
  for (const std::string& repeat : arguments.repeats) {
    // Each repeat works on the result of the one before: "x3:0,1 n2:4,0" turns one piece into six.
    if (repeat != "m") pieces = Repeated(pieces, repeat);
  }
  const std::vector<std::string> colours = Split(words[0], '/');
  for (std::size_t i = 0; i < pieces.size(); ++i) pieces[i].stain = palette.Stain(colours[i % colours.size()]);
  // Mirroring comes last wherever the "m" stands, so that an image keeps its original's colour
  // instead of taking the next in the cycle.
  if (std::ranges::count(arguments.repeats, "m") > 0) AddMirrorImages(pieces);
  return pieces;
}

}  // namespace

std::vector<Stroke> Motif::Draw(Random& random) const {
  const Palette palette(random);
  // Drawn once for all lines, so that square-bracket choices with equally many options agree
  // throughout the motif. At 7, each choice of three takes its second option.
  const int tied = random.Range(0, kTiedChoices);
  std::vector<Stroke> strokes;
  for (const Line& line : lines) {
    try {
      Stroke stroke;
      std::string text = Choose(line.text, tied, random);
      if (text.starts_with("+ ") || text.starts_with("- ")) {
        stroke.role = text[0] == '+' ? Stroke::Role::Detail : Stroke::Role::Backdrop;
        // Only the sign goes; the blank after it is dropped by Words.
        text.erase(0, 1);
      }
      for (const std::string& statement : Split(text, ';')) {
        const std::vector<std::string> words = Words(statement);
        if (words.empty()) continue;
        std::ranges::copy(ReadPieces(words, palette), std::back_inserter(stroke.pieces));
      }
      // A line whose choices came out empty adds no stroke.
      if (!stroke.pieces.empty()) strokes.push_back(std::move(stroke));
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("{}: {}", line.source, error.what()));
    }
  }
  return strokes;
}

std::vector<Motif> ParseMotifs(std::string_view text, std::string_view file) {
  std::vector<Motif> motifs;
  int number = 0;
  for (const std::string& raw : Split(std::string(text), '\n')) {
    // Counted before blank lines are skipped, so that the number is the one in the file.
    const std::string source = fmt::format("{}:{}", file, ++number);
    const std::string line = raw.substr(0, raw.find('#'));
    const std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    if ((words[0] == "motif" || words[0] == "scenery") && words.size() > 1) {
      motifs.push_back({words[1], words[0] == "scenery", {words.begin() + 2, words.end()}});
    } else if (motifs.empty()) {
      throw std::runtime_error(source + ": expected 'motif NAME'");
    } else {
      motifs.back().lines.push_back({source, line});
    }
  }
  return motifs;
}

MotifBook::MotifBook(const std::string& folder) {
  for (const std::string& file : ListFiles(folder, ".motif")) {
    std::ranges::move(ParseMotifs(ReadFile(fmt::format("{}/{}", folder, file)), file), std::back_inserter(motifs_));
  }
}

const Motif& MotifBook::Get(std::string_view name) const {
  // The first motif of a name wins if several files define it.
  const auto found = std::ranges::find(motifs_, name, &Motif::name);
  if (found == motifs_.end()) throw std::runtime_error(fmt::format("there is no motif '{}'", name));
  return *found;
}

// The pointers lead into motifs_, so they last only as long as the book and its list stay
// unchanged.
std::vector<const Motif*> MotifBook::Pictures() const {
  std::vector<const Motif*> pictures;
  for (const Motif& motif : motifs_) {
    if (!motif.isScenery) pictures.push_back(&motif);
  }
  return pictures;
}

}  // namespace qf::levels
