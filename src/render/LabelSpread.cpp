#include "render/LabelSpread.h"

#include <algorithm>

namespace orbisk {
namespace {

struct Block {
  double Sum = 0;
  std::size_t Count = 0;
  double Mean() const { return Sum / static_cast<double>(Count); }
};

// The least-squares non-decreasing fit of x (pooling adjacent violators),
// with the first value raised and the last lowered by `pull`.
void FitNonDecreasing(std::span<const double> x, double pull, std::vector<Block>& blocks,
                      std::vector<double>& fit) {
  blocks.clear();
  const std::size_t n = x.size();
  for (std::size_t p = 0; p < n; ++p) {
    Block b{x[p] + (p == 0 ? pull : 0.0) - (p + 1 == n ? pull : 0.0), 1};
    while (!blocks.empty() && blocks.back().Mean() > b.Mean()) {
      b.Sum += blocks.back().Sum;
      b.Count += blocks.back().Count;
      blocks.pop_back();
    }
    blocks.push_back(b);
  }
  fit.clear();
  for (const Block& b : blocks) fit.insert(fit.end(), b.Count, b.Mean());
}

double Span(const std::vector<double>& fit) { return fit.back() - fit.front(); }

// Pulls the ends together until the fit spans at most `room`: the wrap-around
// gap then holds. The span falls as the pull grows, and a pull of n times
// the range of x pools everything into one block (span 0); bisection finds
// the least pull that is enough.
void PullEnds(std::span<const double> x, double room, std::vector<Block>& blocks,
              std::vector<double>& fit) {
  const auto [low, high] = std::minmax_element(x.begin(), x.end());
  double lo = 0;
  double hi = (*high - *low + 1) * static_cast<double>(x.size() + 1);
  for (int step = 0; step < 64 && lo < hi; ++step) {
    const double mid = lo + (hi - lo) / 2;
    if (mid <= lo || mid >= hi) break;
    FitNonDecreasing(x, mid, blocks, fit);
    (Span(fit) <= room ? hi : lo) = mid;
  }
  FitNonDecreasing(x, hi, blocks, fit);
}

}  // namespace

std::vector<double> SpreadOnCircle(std::span<const double> anchors, std::span<const double> gaps) {
  const std::size_t n = anchors.size();
  if (n <= 1) return {anchors.begin(), anchors.end()};
  // With the gaps before each position taken off, the positions must only
  // not decrease: an isotonic fit.
  std::vector<double> before(n, 0.0), x(n);
  double total = gaps[n - 1];
  for (std::size_t p = 0; p < n; ++p) {
    if (p > 0) before[p] = before[p - 1] + gaps[p - 1];
    x[p] = anchors[p] - before[p];
  }
  total += before[n - 1];
  const double room = std::max(0.0, 360.0 - total);
  std::vector<Block> blocks;
  std::vector<double> fit;
  FitNonDecreasing(x, 0, blocks, fit);
  if (Span(fit) > room) PullEnds(x, room, blocks, fit);
  for (std::size_t p = 0; p < n; ++p) fit[p] += before[p];
  return fit;
}

}  // namespace orbisk
