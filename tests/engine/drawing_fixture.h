#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/draw/bitmap.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/rect_math.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace qf {

/// An engine with a 1080x1920 canvas and a small atlas of its own:
/// probe/quarters is red, green over blue, clear; probe/frame is white with a red border; probe/grey is mid grey, and
/// said to be opaque but for a margin of a tenth; probe/block is a yellow square in the middle half of a clear one,
/// said to be clear a quarter of its side along both sides from each corner, and probe/block_whole is the same without;
/// probe/other, on a page of its own, is magenta where probe/quarters lies on its page.
class DrawingTest : public testing::Test {
 protected:
  DrawingTest() {
    log::Clear();
    Scene::Current().SetScreen({1080, 1920});
    WriteAtlas();
  }
  ~DrawingTest() override { std::filesystem::remove_all(folder_); }

  Node* TryMake(const std::string& xml, Node& parent = Scene::Canvas()) {
    const std::string name = "Template" + std::to_string(templateCount_++);
    std::ofstream(folder_ + "/" + name + ".xml") << xml;
    return Instantiate(name, parent);
  }

  Node& Make(const std::string& xml, Node& parent = Scene::Canvas()) {
    Node* node = TryMake(xml, parent);
    if (!node) throw std::runtime_error(log::Errors().back());
    return *node;
  }

  const DrawList& Build() {
    list_.Build(Scene::Current());
    return list_;
  }

  /// One batch of five quads that take turns between two pages: probe/quarters at (-400, 0), probe/other at (-150, 0),
  /// a cyan square of no page, 100 across, at (100, 0), probe/quarters at (350, 0) and probe/other at (350, -400).
  void MakeQuadsTakingTurnsBetweenTwoPages() {
    Make(R"(<Node>
      <Image sprite="probe/quarters" at="-400 0"/>
      <Image sprite="probe/other" at="-150 0"/>
      <Image color="#00ffff" at="100 0" size="100"/>
      <Image sprite="probe/quarters" at="350 0"/>
      <Image sprite="probe/other" at="350 -400"/>
    </Node>)");
  }

  /// The box around everything that is drawn, in canvas units.
  Rect DrawnBounds() {
    Rect bounds{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (const DrawList::Vertex& vertex : Build().Vertices()) bounds = Enclosing(bounds, vertex.position);
    return bounds;
  }

  static std::string MakeFolder() {
    std::string path = testing::TempDir() + "quillfen-drawing-XXXXXX";
    return mkdtemp(path.data());
  }

  void WriteAtlas() const {
    constexpr Pixel kRed{255, 0, 0, 255};
    constexpr Pixel kQuarters[2][2] = {{kRed, {0, 255, 0, 255}}, {{0, 0, 255, 255}, {}}};
    Bitmap page{248, 128};
    for (int y = 0; y < page.height; ++y) {
      for (int x = 0; x < 40; ++x) page.pixels.push_back(y >= 40 ? ToPixel({}) : kQuarters[y / 20][x / 20]);
      for (int x = 0; x < 40; ++x)
        page.pixels.push_back(y >= 40 ? ToPixel({}) : x < 10 || x >= 30 || y < 10 || y >= 30 ? kRed : ToPixel({}));
      for (int x = 0; x < 40; ++x) page.pixels.push_back(y >= 40 ? ToPixel({}) : Pixel{128, 128, 128, 255});
      for (int x = 0; x < 128; ++x)
        page.pixels.push_back(x >= 32 && x < 96 && y >= 32 && y < 96 ? Pixel{255, 255, 0, 255} : Pixel{});
    }
    std::filesystem::create_directory(folder_ + "/atlases");
    SavePng(page, folder_ + "/atlases/probe-0.png");
    SavePng(Bitmap{40, 40, std::vector<Pixel>(40 * 40, Pixel{255, 0, 255, 255})}, folder_ + "/atlases/probe-1.png");
    std::ofstream(folder_ + "/atlases/probe.xml") << R"(<Atlas><Page file="probe-0.png">
      <Sprite name="probe/quarters" x="0" y="0" w="40" h="40" width="200" height="200"/>
      <Sprite name="probe/frame" x="40" y="0" w="40" h="40" width="160" height="160" slice="48 48 48 48"/>
      <Sprite name="probe/grey" x="80" y="0" w="40" h="40" width="100" height="50" pivot="0 0"
        opaque="84 4 32 32"/>
      <Sprite name="probe/block" x="120" y="0" w="128" h="128" width="128" height="128" opaque="168 48 32 32"
        clear="32"/>
      <Sprite name="probe/block_whole" x="120" y="0" w="128" h="128" width="128" height="128"/>
      </Page><Page file="probe-1.png">
      <Sprite name="probe/other" x="0" y="0" w="40" h="40" width="200" height="200"/>
      </Page></Atlas>)";
  }

  std::string folder_ = MakeFolder();
  Engine engine_{{.assetOverlays = {folder_}}};
  DrawList list_;
  int templateCount_ = 0;
};

}  // namespace qf
