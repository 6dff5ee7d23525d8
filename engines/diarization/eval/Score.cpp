/*
 * Measures how far a hypothesis departs from a reference by turning both into one bit set of
 * active speakers per 10 ms frame. Missed speech and false alarm follow from the number of
 * speakers in each frame alone. Confusion needs to know which hypothesis label stands for which
 * reference speaker, so the scorer counts shared frames for every pair and has the assignment
 * solver choose the pairing. Sums stay in frames until the end, then become seconds.
 */
#include "diarization/eval/Evaluation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

namespace diarization::eval {

// Taking the largest weight first is not enough: for {{5,4},{4,1}} that gives 5+1=6, while the
// result here is {1,0}, worth 4+4=8. Row 0 first takes column 0, then is moved to column 1 when
// row 1 is added.
std::vector<int> bestAssignment(const std::vector<std::vector<double>> &weights)
{
    // Hungarian method (shortest augmenting paths) on the square cost matrix -weights, padded with zeros.
    const std::size_t rows = weights.size();
    std::size_t cols = 0;
    for (const auto &r : weights)
        cols = std::max(cols, r.size());
    const std::size_t n = std::max(rows, cols);
    if (n == 0)
        return {};
    // Cells outside the input cost nothing, so rows may differ in length and surplus rows or
    // columns pair with padding.
    auto cost
        = [&](std::size_t i, std::size_t j) { return (i < rows && j < weights[i].size()) ? -weights[i][j] : 0.0; };
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> u(n + 1, 0), v(n + 1, 0);
    // Indices are 1-based: p[j] is the row held by column j, 0 meaning free, and way[j] is the
    // column before j on the path. Column 0 is virtual and holds the row being added.
    std::vector<std::size_t> p(n + 1, 0), way(n + 1, 0);
    for (std::size_t i = 1; i <= n; ++i) {
        p[0] = i;
        std::size_t j0 = 0;
        std::vector<double> minv(n + 1, inf);
        std::vector<bool> used(n + 1, false);
        do {
            used[j0] = true;
            const std::size_t i0 = p[j0];
            double delta = inf;
            std::size_t j1 = 0;
            for (std::size_t j = 1; j <= n; ++j) {
                if (used[j])
                    continue;
                const double cur = cost(i0 - 1, j - 1) - u[i0] - v[j];
                if (cur < minv[j]) {
                    minv[j] = cur;
                    way[j] = j0;
                }
                if (minv[j] < delta) {
                    delta = minv[j];
                    j1 = j;
                }
            }
            // Shifting the potentials by delta keeps the edges already in the tree at zero reduced
            // cost and brings column j1 to zero, so the search can step onto it.
            for (std::size_t j = 0; j <= n; ++j) {
                if (used[j]) {
                    u[p[j]] += delta;
                    v[j] -= delta;
                } else {
                    minv[j] -= delta;
                }
            }
            j0 = j1;
        } while (p[j0] != 0);
        // Walks the path back from the free column, handing each column the row of its
        // predecessor. Column 0 comes last and gives up row i, so no earlier row loses its place.
        do {
            const std::size_t j1 = way[j0];
            p[j0] = p[j1];
            j0 = j1;
        } while (j0 != 0);
    }
    std::vector<int> result(rows, -1);
    // Pairs that involve a padding row or column are dropped, which leaves -1 for the real row.
    for (std::size_t j = 1; j <= n; ++j)
        if (p[j] >= 1 && p[j] - 1 < rows && j - 1 < cols)
            result[p[j] - 1] = int(j - 1);
    return result;
}

Score scoreDiarization(const std::vector<Turn> &reference, const std::vector<Turn> &hypothesis, double collar)
{
    constexpr double step = 0.01;
    double last = 0;
    for (const auto &t : reference)
        last = std::max(last, t.end);
    for (const auto &t : hypothesis)
        last = std::max(last, t.end);
    const auto frames = std::size_t(std::ceil(last / step)) + 1;

    auto index = [](const std::vector<Turn> &turns, std::map<std::string, int> &ids) {
        for (const auto &t : turns)
            if (!ids.count(t.speaker))
                ids.emplace(t.speaker, int(ids.size()));
        // Ids count up from 0 and serve as bit positions in a 64-bit mask.
        if (ids.size() > 64)
            throw std::runtime_error("more than 64 speakers cannot be scored");
    };
    std::map<std::string, int> refIds, hypIds;
    index(reference, refIds);
    index(hypothesis, hypIds);

    // Clamping lets a collar reach before 0 or past the last turn; the result may equal frames,
    // which is valid only as an exclusive bound.
    auto frameOf = [&](double t) { return std::size_t(std::clamp(std::lround(t / step), 0L, long(frames))); };
    std::vector<std::uint64_t> ref(frames, 0), hyp(frames, 0);
    std::vector<bool> excluded(frames, false);
    for (const auto &t : reference) {
        for (std::size_t f = frameOf(t.start); f < frameOf(t.end); ++f)
            ref[f] |= std::uint64_t(1) << refIds[t.speaker];
        // With a collar of 0.25, an edge at 1.0 excludes frames 75 to 124.
        for (double edge : { t.start, t.end })
            for (std::size_t f = frameOf(edge - collar); f < frameOf(edge + collar); ++f)
                excluded[f] = true;
    }
    for (const auto &t : hypothesis)
        for (std::size_t f = frameOf(t.start); f < frameOf(t.end); ++f)
            hyp[f] |= std::uint64_t(1) << hypIds[t.speaker];

    std::vector<std::vector<double>> together(refIds.size(), std::vector<double>(hypIds.size(), 0));
    Score score;
    double paired = 0;
    for (std::size_t f = 0; f < frames; ++f) {
        if (excluded[f])
            continue;
        const int nr = std::popcount(ref[f]);
        const int nh = std::popcount(hyp[f]);
        score.scoredSpeech += nr;
        score.missed += std::max(0, nr - nh);
        score.falseAlarm += std::max(0, nh - nr);
        // With two reference speakers and one hypothesis speaker, one is missed and one is paired;
        // whether the paired one is right is settled after the mapping.
        paired += std::min(nr, nh);
        // Clearing the lowest set bit each time visits just the active speakers.
        for (std::uint64_t r = ref[f]; r; r &= r - 1)
            for (std::uint64_t h = hyp[f]; h; h &= h - 1)
                together[std::size_t(std::countr_zero(r))][std::size_t(std::countr_zero(h))] += 1;
    }
    double matched = 0;
    const auto mapping = bestAssignment(together);
    for (std::size_t r = 0; r < mapping.size(); ++r)
        if (mapping[r] >= 0)
            matched += together[r][std::size_t(mapping[r])];
    // A one-to-one mapping matches at most min(nr, nh) speakers in a frame, so this cannot fall
    // below zero.
    score.confusion = paired - matched;
    score.scoredSpeech *= step;
    score.missed *= step;
    score.falseAlarm *= step;
    score.confusion *= step;
    return score;
}

} // namespace diarization::eval
