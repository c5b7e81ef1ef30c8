#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "checked_double.h"
#include "fp_error.h"

namespace {

using D = TCheckedDouble;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kQuietNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kDenormMin = std::numeric_limits<double>::denorm_min();

double SignalingNan() {
    const uint64_t bits = 0x7FF0000000000001;  // quiet bit clear
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

struct TOperationCase {
    const char* name;
    D (*operation)(D, D);
    double a, b;
    unsigned faults;
};

void PrintTo(const TOperationCase& c, std::ostream* os) { *os << c.name; }

D Add(D a, D b) { return a + b; }
D Sub(D a, D b) { return a - b; }
D Mul(D a, D b) { return a * b; }
D Div(D a, D b) { return a / b; }

class CheckedOperation : public testing::TestWithParam<TOperationCase> {};

// Each operation raises what IEEE 754 says it raises, whatever the processor,
// and computes the plain double result.
TEST_P(CheckedOperation, RaisesTheFaultsOfIeee754) {
    const TOperationCase& c = GetParam();
    const D result = c.operation(c.a, c.b);
    EXPECT_EQ(c.faults, result.Faults());
    const double plain = c.operation == Add ? c.a + c.b : c.operation == Sub ? c.a - c.b
                       : c.operation == Mul ? c.a * c.b : c.a / c.b;
    const double value = result.Value();
    EXPECT_TRUE(std::memcmp(&plain, &value, sizeof plain) == 0 ||
                (std::isnan(plain) && std::isnan(value)));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CheckedOperation,
    testing::Values(
        TOperationCase{"FiniteSum", Add, 12, 0.6, 0},
        TOperationCase{"SumOverflows", Add, DBL_MAX, DBL_MAX, D::kOverflow},
        TOperationCase{"DifferenceOverflows", Sub, -DBL_MAX, DBL_MAX, D::kOverflow},
        TOperationCase{"ProductOverflows", Mul, 1e200, -1e200, D::kOverflow},
        TOperationCase{"QuotientOverflows", Div, DBL_MAX, 0.5, D::kOverflow},
        TOperationCase{"OneOverSubnormalOverflows", Div, 1, kDenormMin, D::kOverflow},
        TOperationCase{"UnderflowIsSilent", Mul, 1e-300, 1e-300, 0},
        TOperationCase{"SubnormalHalvedIsSilent", Div, kDenormMin, 2, 0},
        TOperationCase{"FiniteOverZero", Div, 1, 0.0, D::kZeroDivide},
        TOperationCase{"NegativeOverMinusZero", Div, -2.5, -0.0, D::kZeroDivide},
        TOperationCase{"ZeroOverZero", Div, 0.0, 0.0, D::kInvalid},
        TOperationCase{"InfinityOverInfinity", Div, kInf, -kInf, D::kInvalid},
        TOperationCase{"InfinityMinusInfinity", Sub, kInf, kInf, D::kInvalid},
        TOperationCase{"ZeroTimesInfinity", Mul, -0.0, kInf, D::kInvalid},
        TOperationCase{"InfinityTimesTwoIsExact", Mul, kInf, 2, 0},
        TOperationCase{"InfinityOverZeroIsExact", Div, kInf, 0.0, 0},
        TOperationCase{"FiniteOverInfinityIsExact", Div, 1, kInf, 0},
        TOperationCase{"QuietNanPassesQuietly", Add, kQuietNan, 1, 0},
        TOperationCase{"QuietNanOverZeroPassesQuietly", Div, kQuietNan, 0.0, 0},
        TOperationCase{"SignalingNanIsInvalid", Mul, 1, SignalingNan(), D::kInvalid}),
    [](const auto& info) { return std::string(info.param.name); });

// A result carries every fault on the way to it: here an overflow whose
// infinity a later division turns back into a finite zero.
TEST(CheckedDouble, IntermediateOverflowSurvivesAFiniteResult) {
    const D huge = D(1e308) * 10;
    const D back = D(1) / huge;
    EXPECT_EQ(0.0, back.Value());
    EXPECT_EQ(unsigned{D::kOverflow}, back.Faults());
    EXPECT_EQ(unsigned{D::kOverflow | D::kInvalid}, (huge - huge + 1).Faults());
    EXPECT_EQ(0u, Abs(D(-kInf)).Faults());
    EXPECT_EQ(kInf, Abs(D(-kInf)).Value());
}

// The functions beyond the four operations raise only what IEEE 754 says
// their own result raises, and keep the faults of their operands.
TEST(CheckedDouble, SqrtMinAndCeil) {
    const D overflowed = D(1e308) * 10;
    struct TCase {
        const char* name;
        D result;
        double value;  // NaN: any NaN
        unsigned faults;
    } const cases[] = {
        {"SqrtOfNine", Sqrt(D(9)), 3, 0},
        {"SqrtOfMinusZero", Sqrt(D(-0.0)), -0.0, 0},
        {"SqrtBelowZero", Sqrt(D(-1e-300)), kQuietNan, D::kInvalid},
        {"SqrtOfInfinity", Sqrt(D(kInf)), kInf, 0},
        {"SqrtOfQuietNan", Sqrt(D(kQuietNan)), kQuietNan, 0},
        {"SqrtOfSignalingNan", Sqrt(D(SignalingNan())), kQuietNan, D::kInvalid},
        {"SqrtKeepsOverflow", Sqrt(overflowed), kInf, D::kOverflow},
        {"MinOfTwo", Min(D(1.5), 1), 1, 0},
        {"MinKeepsTheLargerOperandsFault", Min(overflowed, 100), 100, D::kOverflow},
        {"MinWithNanIsUnordered", Min(D(1), kQuietNan), kQuietNan, D::kInvalid},
        {"CeilOfFraction", Ceil(D(2.1)), 3, 0},
        {"CeilOfNegative", Ceil(D(-2.9)), -2, 0},
        {"CeilKeepsOverflow", Ceil(overflowed), kInf, D::kOverflow},
        {"CeilOfSignalingNan", Ceil(D(SignalingNan())), kQuietNan, D::kInvalid},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(c.faults, c.result.Faults()) << c.name;
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(c.result.Value())) << c.name;
        else
            EXPECT_TRUE(c.value == c.result.Value() && std::signbit(c.value) == std::signbit(c.result.Value()))
                << c.name << " " << c.result.Value();
    }
}

// The error a formula raises: an overflow before a zero divisor before an
// invalid operation, as the infinity one of them makes turns later ones invalid.
TEST(CheckedDouble, CheckedThrowsTheFirstFaultInPrecedence) {
    struct TCase {
        D (*formula)(D, D);
        double a, b;
        EFloatingPointError::Kind kind;
    };
    const TCase cases[] = {
        {[](D a, D b) { return a / b + a * 1e308 * 10; }, 1, 0, EFloatingPointError::Kind::Overflow},
        {[](D a, D b) { return a / b - a / b; }, 1, 0, EFloatingPointError::Kind::ZeroDivide},
        {[](D a, D b) { return (a - a) / (b - b); }, 1, 1, EFloatingPointError::Kind::InvalidOp},
    };
    for (const TCase& c : cases) {
        try {
            Checked(c.formula, c.a, c.b);
            ADD_FAILURE() << "no error";
        } catch (const EFloatingPointError& e) {
            EXPECT_EQ(c.kind, e.kind());
        }
    }
    EXPECT_EQ(2.5, Checked([](D a, D b) { return a / b; }, 5.0, 2.0));
}

// Each fault is told from its one row: the error box's text, its gloss and
// the command line's telling of both are found from what the window shows.
TEST(FaultFacts, TheErrorBoxTextLeadsToItsGloss) {
    using K = EFloatingPointError::Kind;
    struct TCase {
        K kind;
        const char* box;
        const char* told;
    };
    const TCase cases[] = {
        {K::ZeroDivide, "Gleitkommadivision durch Null.",
         "Gleitkommadivision durch Null (floating-point division by zero)"},
        {K::Overflow, "Gleitkommaüberlauf.", "Gleitkommaüberlauf (floating-point overflow)"},
        {K::InvalidOp, "Ungültige Gleitkommaoperation.",
         "Ungültige Gleitkommaoperation (invalid floating-point operation)"},
    };
    for (const TCase& c : cases) {
        const std::string box = ErrorBoxText(EFloatingPointError(c.kind).what());
        EXPECT_EQ(c.box, box);
        EXPECT_EQ(c.told, FaultWithGloss(box));
        EXPECT_EQ(FaultFacts(c.kind).gloss, FaultGloss(box));
        try {
            ThrowOnFloatingPointFault(FaultFacts(c.kind).bit);
            ADD_FAILURE() << c.box;
        } catch (const EFloatingPointError& e) {
            EXPECT_EQ(c.kind, e.kind());
        }
    }
    // A text no fault writes has no gloss and is told as it stands.
    EXPECT_EQ("", FaultGloss("Gleitkommaüberlauf"));
    EXPECT_EQ("anything.", FaultWithGloss("anything."));
}

}  // namespace

// Each error box text has its English words; any other text has none.
TEST(CheckedDouble, FaultGlossNamesEachErrorBoxText) {
    EXPECT_EQ("floating-point overflow", FaultGloss("Gleitkommaüberlauf."));
    EXPECT_EQ("floating-point division by zero", FaultGloss("Gleitkommadivision durch Null."));
    EXPECT_EQ("invalid floating-point operation", FaultGloss("Ungültige Gleitkommaoperation."));
    EXPECT_EQ("", FaultGloss("Gleitkommaüberlauf"));  // not the box's text: no full stop
    EXPECT_EQ("", FaultGloss(""));
}
