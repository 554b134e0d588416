/*
 * Dumps the process values as one flat JSON object in a fixed order, without changing them. The
 * layout values stand beside the others rather than in an object of their own, so their names must
 * not clash with those of ProcessValues. Fields are listed by hand: a new one appears in the dump
 * only once it is added here.
 */
#include "globals/ProcessValues.h"

#include "platform/core/Json.h"
#include "platform/core/SpriteSheet.h"

namespace zuka {

void ProcessValues::writeJson(JsonWriter& w) const {
  // The two atomic levels are loaded one after the other, so a change made between the loads can
  // show in one and not the other.
  w.beginObject()
      .field("currentPairsNumber", currentPairsNumber)
      .field("currentThemeNumber", currentThemeNumber)
      .field("sliceNumber", sliceNumber)
      .field("language", language)
      .field("speech", speech)
      .field("isMusicOn", isMusicOn.load())
      .field("isSoundOn", isSoundOn.load())
      .field("CurscreenSize", layout.CurscreenSize)
      .field("deviceResolutionSize", layout.deviceResolutionSize)
      .field("designResolutionScale", layout.designResolutionScale)
      .field("deviceResolutionScale", layout.deviceResolutionScale)
      .field("screenSize", layout.screenSize)
      .field("ViewResolutionSize", layout.ViewResolutionSize)
      .field("BackgroundScale", layout.BackgroundScale)
      .field("GameLayerPositionX", layout.GameLayerPositionX)
      .field("GameLayerPositionY", layout.GameLayerPositionY)
      .field("LongdeviceScaleYDiff", layout.LongdeviceScaleYDiff)
      .field("pictureScale", pictureScale);
  // A key opens the array, and the array must be closed before the next field is written.
  w.key("col_star").beginArray();
  for (const Color3B& c : col_star) w.value(c);
  w.endArray();
  w.field("enterAnimationShowed", enterAnimationShowed)
      .field("positionsSetted", positionsSetted)
      .field("themeFrameLastPos", themeFrameLastPos)
      .field("pairsFrameLastPos", pairsFrameLastPos)
      .field("pairsInnerBarLastPos", pairsInnerBarLastPos)
      .field("themeInnerBarLastPos", themeInnerBarLastPos);
  w.key("spriteFrameCache").beginArray();
  // With no cache set the array is still written, empty, so the key is there in either case.
  if (spriteFrameCache)
    for (const std::string& s : spriteFrameCache->sheets()) w.value(s);
  w.endArray();
  w.endObject();
}

}  // namespace zuka
