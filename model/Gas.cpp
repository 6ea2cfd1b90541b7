// SPDX-License-Identifier: GPL-3.0-or-later
#include "Gas.h"

#include "Constants.h"

#include <cmath>
#include <vector>

namespace {

// The knots with the centre first, where every component's V² vanishes.
std::vector<double> WithCentre(std::span<const double> values, double centre)
{
    // Radii and squares both pass through here, so each gains one leading value and they stay
    // paired.
    std::vector<double> knots{centre};
    knots.insert(knots.end(), values.begin(), values.end());
    return knots;
}

std::vector<double> SignedSquares(std::span<const double> velocities)
{
    std::vector<double> squares;
    for (const double v : velocities)
        squares.push_back(v * std::abs(v));
    return WithCentre(squares, 0);
}

}  // namespace

// Both spans need the same length and at least one value, since back() is undefined on an empty
// span.
GasComponent::GasComponent(std::span<const double> radii, std::span<const double> velocities)
    : curve_(WithCentre(radii, 0), SignedSquares(velocities)),
      lastRadius_(radii.back()),
      lastSquare_(velocities.back() * std::abs(velocities.back()))
{
}

long double GasComponent::SignedSquare(long double r) const
{
    // The tail meets the table at lastRadius_ and halves at twice that radius. MassWithin
    // multiplies by r again, which cancels the fall-off.
    if (r > lastRadius_)
        return static_cast<long double>(lastSquare_) * lastRadius_ / r;
    return curve_(static_cast<double>(r));
}

long double GasComponent::MassWithin(long double r) const
{
    return SignedSquare(r) * r / constants::G;
}

long double GasComponent::Velocity(long double r) const
{
    const long double square = SignedSquare(r);
    // The root is taken of the magnitude and the sign put back: −9e6 gives −3000.
    return square < 0 ? -std::sqrt(-square) : std::sqrt(square);
}
