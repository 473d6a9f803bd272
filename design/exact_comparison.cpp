/*
 * Compares a double with decimal candidates without rounding, by holding both as little-endian
 * arrays of 32-bit limbs. The constructor scales value and unit once to a common integer scale;
 * each comparison then multiplies a copy of the unit by the candidate digits and compares limbs
 * from the top.
 */
#include "design/exact_comparison.h"

#include <cmath>

namespace design {

WholeNumber::WholeNumber(std::uint64_t value) {
    for (; value != 0; value >>= 32)
        limbs_[size_++] = static_cast<std::uint32_t>(value);
}

void WholeNumber::Multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < size_; ++i) {
        // Cannot overflow: (2^32−1)² plus a carry below 2^32 stays under 2^64.
        const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
        limbs_[i] = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0)
        limbs_[size_++] = static_cast<std::uint32_t>(carry);
    // Zero has no limbs; leaving zero limbs counted would break Compare, which trusts size_.
    if (factor == 0)
        size_ = 0;
}

void WholeNumber::MultiplyByPowerOfFive(int exponent) {
    constexpr std::uint32_t fiveToThe13 = 1'220'703'125;  // the largest power of 5 in 32 bits
    for (; exponent >= 13; exponent -= 13)
        Multiply(fiveToThe13);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent)
        rest *= 5;
    Multiply(rest);
}

void WholeNumber::MultiplyByPowerOfTwo(int exponent) {
    const auto whole = static_cast<std::size_t>(exponent / 32);
    if (exponent % 32 != 0)
        Multiply(std::uint32_t{1} << (exponent % 32));
    if (whole == 0 || size_ == 0)
        return;
    // From the top down, because the ranges overlap and an ascending copy would overwrite limbs
    // not yet moved.
    for (std::size_t i = size_; i-- > 0;)
        limbs_[i + whole] = limbs_[i];
    for (std::size_t i = 0; i < whole; ++i)
        limbs_[i] = 0;
    size_ += whole;
}

int Compare(const WholeNumber& a, const WholeNumber& b) {
    // The top limb is never zero, so more limbs means a larger number.
    if (a.size_ != b.size_)
        return a.size_ < b.size_ ? -1 : 1;
    for (std::size_t i = a.size_; i-- > 0;) {
        if (a.limbs_[i] != b.limbs_[i])
            return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
}

DecimalComparison::DecimalComparison(double value, int power) {
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    // The 53 bits of the significand as a whole number, subnormals included.
    value_ = WholeNumber(static_cast<std::uint64_t>(std::ldexp(fraction, 53)));
    // For 1.5 and power −1, twos is 1 − 53 + 1 = −51: value_ becomes 15·2^51, unit_ 2^51, and
    // Compare(15) gives 0.
    const int twos = exponent - 53 - power;
    if (power >= 0)
        unit_.MultiplyByPowerOfFive(power);
    else
        value_.MultiplyByPowerOfFive(-power);
    if (twos >= 0)
        value_.MultiplyByPowerOfTwo(twos);
    else
        unit_.MultiplyByPowerOfTwo(-twos);
}

int DecimalComparison::Compare(std::uint32_t digits) const {
    // Scaling a copy keeps unit_ intact for the next candidate.
    WholeNumber decimal = unit_;
    decimal.Multiply(digits);
    return design::Compare(value_, decimal);
}

}  // namespace design
