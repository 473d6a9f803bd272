// The search for standard combinations: every capacitor pair of the series around the typed
// values, the exact resistors of that pair in closed form, and the series values around each
// of them; the five best kept as they come, one per impedance scale.
#include "analysis/combination.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace analysis {
namespace {

constexpr double twoPi = 2 * std::numbers::pi;

// The exact R1, R2, R3 [Ω] for C1, C2 that give the target with an ideal op-amp, from
// B = (C1 + C2)/(2π·R3·C1·C2), gain = R3·C2/(R1·(C1 + C2)) and
// (2π·fo)² = (1/R1 + 1/R2)/(R3·C1·C2). False when no positive R2 gives that fo.
bool ExactResistors(const CombinationTarget& t, double C1, double C2, double (&R)[3]) {
    const double R3 = (C1 + C2) / (twoPi * t.B * C1 * C2);
    const double R1 = R3 * C2 / (t.gain * (C1 + C2));
    const double w0 = twoPi * t.fo;
    const double G2 = w0 * w0 * R3 * C1 * C2 - 1 / R1;
    R[0] = R1;
    R[1] = 1 / G2;
    R[2] = R3;
    for (const double r : R)
        if (!(r > 0) || !std::isfinite(r))
            return false;
    return true;
}

bool Same(const SeriesValue& a, const SeriesValue& b) {
    return a.mantissa == b.mantissa && a.exponent == b.exponent;
}

// A score in steps of 1e-9, so that scores that close tie. Scores past a millionfold are all
// as bad: the step stays within a long long.
long long Step(double worstPercent) {
    return std::llround(std::min(worstPercent / 100, 1e6) * 1e9);
}

// The worst relative deviation of the figures from the target, in %.
double WorstPercent(const CombinationTarget& t, const Figures& f) {
    return 100 * std::max({std::abs(f.fo / t.fo - 1), std::abs(f.B / t.B - 1),
                           std::abs(f.gain / t.gain - 1)});
}

// A combination with what orders it: its score in steps of 1e-9; the distinct values; the
// resistors outside 1 kΩ–1 MΩ; then the exact score and the values themselves, so that the
// order is total and the same on every platform.
struct Ranked {
    Combination combination;
    long long step;
    int distinct;
    int outside;

    auto Order() const {
        const auto& v = combination.values;
        return std::tuple(step, distinct, outside, combination.worstPercent, v[0].value,
                          v[1].value, v[2].value, v[3].value, v[4].value);
    }
    // Equal for combinations that differ only by one impedance scale 10ⁿ.
    auto ScaleFree() const {
        const auto& v = combination.values;
        const int n = v[0].exponent;
        return std::tuple(v[0].mantissa, v[1].mantissa, v[2].mantissa, v[3].mantissa,
                          v[4].mantissa, v[1].exponent - n, v[2].exponent - n,
                          v[3].exponent + n, v[4].exponent + n);
    }
};

Ranked Rank(const Combination& c) {
    const auto& v = c.values;
    int distinct = 1 + !Same(v[1], v[0]) + !(Same(v[2], v[0]) || Same(v[2], v[1]));
    distinct += Same(v[3], v[4]) ? 1 : 2;
    int outside = 0;
    for (int i = 0; i < 3; ++i)
        outside += v[i].value < PreferredRMin || v[i].value > PreferredRMax;
    return {c, Step(c.worstPercent), distinct, outside};
}

// The best `count` combinations seen so far, one per impedance scale, best first.
class Best {
  public:
    explicit Best(int count) : count_(static_cast<std::size_t>(std::max(count, 0))) {}

    void Offer(const Ranked& r) {
        if (count_ == 0)
            return;
        // Not better than the last row kept: better than none, its own scale's included.
        if (rows_.size() == count_ && !(r.Order() < rows_.back().Order()))
            return;
        const auto key = r.ScaleFree();
        const auto same = std::find_if(rows_.begin(), rows_.end(),
                                       [&](const Ranked& row) { return row.ScaleFree() == key; });
        if (same != rows_.end()) {
            if (!(r.Order() < same->Order()))
                return;
            rows_.erase(same);
        } else if (rows_.size() == count_) {
            if (!(r.Order() < rows_.back().Order()))
                return;
            rows_.pop_back();
        }
        const auto at = std::find_if(rows_.begin(), rows_.end(),
                                     [&](const Ranked& row) { return r.Order() < row.Order(); });
        rows_.insert(at, r);
    }
    bool Empty() const { return rows_.empty(); }
    // No combination of this step can enter: every row kept is better.
    bool Rejects(long long step) const {
        return count_ == 0 || (rows_.size() == count_ && step > rows_.back().step);
    }
    std::vector<Combination> Rows() const {
        std::vector<Combination> rows;
        for (const Ranked& r : rows_)
            rows.push_back(r.combination);
        return rows;
    }

  private:
    std::size_t count_;
    std::vector<Ranked> rows_;
};

bool Positive(double x) { return x > 0 && std::isfinite(x); }

}  // namespace

Combination Score(const CombinationTarget& target, const std::array<SeriesValue, 5>& values) {
    Combination c{};
    c.values = values;
    c.parts = {values[0].value, values[1].value, values[2].value, values[3].value,
               values[4].value};
    const Figures f = IdealFigures(c.parts);
    const double foRatio = f.fo / target.fo, bRatio = f.B / target.B,
                 gainRatio = f.gain / target.gain;
    c.foPercent = (foRatio - 1) * 100;
    c.bPercent = (bRatio - 1) * 100;
    c.gainDb = 20 * std::log10(gainRatio);
    c.worstPercent = WorstPercent(target, f);
    return c;
}

CombinationSearch BestCombinations(const CombinationTarget& target, Series resistors,
                                   Series capacitors, int count) {
    CombinationSearch search;
    if (!Positive(target.fo) || !Positive(target.B) || !Positive(target.gain) ||
        !Positive(target.C1) || !Positive(target.C2))
        return search;
    // Finer capacitor series than E24 are not sold as such: searched as E24, which bounds the
    // pairs to a few hundred.
    if (capacitors > Series::E24)
        capacitors = Series::E24;
    // A hair beyond a decade, so that the typed value's own decade ends are in.
    constexpr double decade = 10 * (1 + 1e-9);
    const auto c1s = SeriesValuesBetween(target.C1 / decade, target.C1 * decade, capacitors);
    const auto c2s = SeriesValuesBetween(target.C2 / decade, target.C2 * decade, capacitors);

    Best inRange(count), anyRange(count);
    for (const SeriesValue& c1 : c1s) {
        for (const SeriesValue& c2 : c2s) {
            const double ratio = c2.value / c1.value;
            if (ratio < 1 / 3.0 || ratio > 3)
                continue;
            double exact[3];
            if (!ExactResistors(target, c1.value, c2.value, exact))
                continue;
            std::array<std::array<SeriesValue, 3>, 3> around;
            for (int i = 0; i < 3; ++i) {
                const StandardPart p = NearestStandard(exact[i], resistors);
                around[i] = {p.below, p.nearest, p.above};
            }
            for (const SeriesValue& r1 : around[0])
                for (const SeriesValue& r2 : around[1])
                    for (const SeriesValue& r3 : around[2]) {
                        // Most combinations are worse than every row kept: their figures
                        // alone say so.
                        const double worst = WorstPercent(
                            target, IdealFigures({r1.value, r2.value, r3.value, c1.value,
                                                  c2.value}));
                        if (!std::isfinite(worst) ||
                            (anyRange.Rejects(Step(worst)) && inRange.Rejects(Step(worst))))
                            continue;
                        const Combination c = Score(target, {r1, r2, r3, c1, c2});
                        if (!std::isfinite(c.worstPercent))
                            continue;
                        const Ranked ranked = Rank(c);
                        anyRange.Offer(ranked);
                        const bool within = std::all_of(
                            c.values.begin(), c.values.begin() + 3, [](const SeriesValue& r) {
                                return r.value >= SearchRMin && r.value <= SearchRMax;
                            });
                        if (within)
                            inRange.Offer(ranked);
                    }
        }
    }
    search.withinRange = !inRange.Empty() || anyRange.Empty();
    search.best = search.withinRange ? inRange.Rows() : anyRange.Rows();
    return search;
}

}  // namespace analysis
