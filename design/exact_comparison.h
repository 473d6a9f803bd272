// Where a double lies against decimals d × 10^q of one power q: exact, on whole numbers of a
// few hundred bits. value = m × 2^e against d × 5^q × 2^q is m × 2^(e−q) against d × 5^q, each
// power with a negative exponent moved to the other side as a factor.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace design {

// A whole number below 2^1280, enough for both sides at every double and every power within
// a few steps of its own decimal exponent.
class WholeNumber {
public:
    explicit WholeNumber(std::uint64_t value);
    void Multiply(std::uint32_t factor);
    void MultiplyByPowerOfFive(int exponent);
    void MultiplyByPowerOfTwo(int exponent);
    friend int Compare(const WholeNumber& a, const WholeNumber& b);

private:
    std::array<std::uint32_t, 40> limbs_{};
    std::size_t size_ = 0;
};

class DecimalComparison {
public:
    // value finite and above zero, power within 30 of value's decimal exponent.
    DecimalComparison(double value, int power);
    // The sign of value − digits × 10^power: −1, 0 or +1.
    int Compare(std::uint32_t digits) const;

private:
    WholeNumber value_{0};
    WholeNumber unit_{1};  // 10^power on the same scale as value_
};

}  // namespace design
