/*
 * Turns the name of a paint, or a hex colour, into the tones to draw with. A lookup tries the
 * added paints first and works tones out of a hex colour only when no name matches. The search for
 * a single tone cuts its text at the last dot, sends the front through that same lookup and picks
 * the tone by what follows.
 */
#include "art/palette.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace qf::art {
namespace {

using Rgb = std::array<double, 3>;

std::optional<Rgb> ParseHex(const std::string& text) {
  if ((text.size() != 4 && text.size() != 7) || text[0] != '#' ||
      text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
    return std::nullopt;
  }
  const size_t digits = text.size() / 3;
  Rgb rgb;
  for (size_t i = 0; i < rgb.size(); ++i) {
    // One digit is divided by 15 and two by 255, so "8" and "88" both give about 0.533. The checks
    // above leave only hex digits here, so std::stoi always finds a number.
    rgb[i] = std::stoi(text.substr(1 + i * digits, digits), nullptr, 16) / (digits == 1 ? 15.0 : 255.0);
  }
  return rgb;
}

// A gamma above 1 deepens the hue as it darkens, where a plain multiplication would turn it muddy.
std::string Tone(Rgb rgb, double gamma, double gain, double lift) {
  std::string text = "#";
  for (const double channel : rgb) {
    // White with a gain of 1 and a lift of 0.05 comes to 1.05; unclamped, that would be 268, which
    // prints as three digits, "10c".
    const double value = std::clamp(std::pow(channel, gamma) * gain + lift, 0.0, 1.0);
    text += fmt::format("{:02x}", std::lround(value * 255));
  }
  return text;
}

}  // namespace

void Palette::Add(const std::string& name, Paint paint) { paints_[name] = std::move(paint); }

std::optional<Paint> Palette::Find(const std::string& name) const {
  if (const auto named = paints_.find(name); named != paints_.end()) return named->second;
  const auto rgb = ParseHex(name);
  if (!rgb) return std::nullopt;
  return Paint{
      .light = Tone(*rgb, 0.8, 1, 0.05), .base = Tone(*rgb, 1.2, 0.94, 0), .dark = Tone(*rgb, 1.7, 0.46, 0.03)};
}

std::optional<std::string> Palette::FindTone(const std::string& text) const {
  const size_t dot = text.rfind('.');
  const auto paint = dot == std::string::npos ? std::nullopt : Find(text.substr(0, dot));
  if (!paint) return std::nullopt;
  const std::string tone = text.substr(dot + 1);
  if (tone == "light") return paint->light;
  if (tone == "base") return paint->base;
  if (tone == "dark") return paint->dark;
  return std::nullopt;
}

}  // namespace qf::art
