#pragma once

#include <map>

#include "levels/drawing/motif.h"
#include "levels/making/curriculum.h"

namespace qf::levels {

/// Shares the motifs out among the boards, so that all are used and none comes back soon.
class Casting {
 public:
  explicit Casting(const MotifBook& book);

  /// The motifs that can be drawn at the recipe's size, those first that the other boards leave most room for.
  /// `cast` names the motif of each board that is made, by level; `random` breaks ties.
  std::vector<const Motif*> Candidates(const Recipe& recipe, const std::multimap<int, std::string>& cast,
                                       Random& random) const;

 private:
  struct Span {
    const Motif* motif;
    /// Plates: in its core, with all its details, and with scenery too.
    int least;
    int own;
    int most;
  };

  std::vector<Span> spans_;
};

}  // namespace qf::levels
