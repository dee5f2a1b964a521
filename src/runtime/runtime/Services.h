#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/BitmapData.h"
#include "runtime/DisplayTypes.h"
#include "runtime/ImageDecoder.h"
#include "runtime/TextField.h"

namespace rt {

class DisplayObject;

// Measures text for text fields. The backend supplies one that uses the real fonts;
// the headless default gives a fixed, predictable estimate.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  struct Size {
    double width = 0;
    double height = 0;
  };
  // wrapWidth <= 0: no wrapping. Line feeds break lines when multiline is true.
  virtual Size measure(const std::string& utf8, const TextFormat& format, double wrapWidth,
                       bool multiline) const = 0;
};

// Estimate: every character is 0.6 em wide, every line 1.2 em high.
class EstimatingTextMeasurer : public TextMeasurer {
 public:
  Size measure(const std::string& utf8, const TextFormat& format, double wrapWidth,
               bool multiline) const override;
};

// Draws a node into a new transparent bitmap of the given size, without the node's
// own alpha and position, through a colour transform. A size of 0 gives an empty
// bitmap.
class NodeRasterizer {
 public:
  virtual ~NodeRasterizer() = default;
  virtual BitmapDataPtr draw(const DisplayObject& node, int width, int height,
                             const ColorTransform& transform, bool smoothing) = 0;
};

// Headless stand-in: a transparent bitmap of the size, with its draws counted.
class BlankRasterizer : public NodeRasterizer {
 public:
  BitmapDataPtr draw(const DisplayObject& node, int width, int height, const ColorTransform& transform,
                     bool smoothing) override;
  int draws = 0;
};

// Decodes encoded images (PNG, JPEG) into pixel buffers and encodes PNG.
class ImageCodec {
 public:
  virtual ~ImageCodec() = default;
  // Null when the bytes cannot be decoded or the picture has more than maxPixels().
  virtual BitmapDataPtr decode(const std::vector<uint8_t>& bytes) const = 0;
  // A picture of the size its header gives, its pixels decoded when first read; refused
  // (null) as decode refuses a header. Damage found while decoding later calls
  // `onFailure` and leaves the picture clear. Without a header reader: decoded now.
  virtual BitmapDataPtr decodeOnFirstUse(std::vector<uint8_t> bytes, std::function<void()> onFailure) const;
  // Empty when encoding failed.
  virtual std::vector<uint8_t> encodePng(const BitmapData& image) const = 0;

  uint64_t maxPixels() const { return _maxPixels; }
  void setMaxPixels(uint64_t pixels) { _maxPixels = pixels; }

 private:
  uint64_t _maxPixels = ImageDecoder::DEFAULT_MAX_PIXELS;
};

// Without a backend nothing decodes.
class NullImageCodec : public ImageCodec {
 public:
  BitmapDataPtr decode(const std::vector<uint8_t>&) const override { return nullptr; }
  std::vector<uint8_t> encodePng(const BitmapData&) const override { return {}; }
};

// Sounds by id, in named groups with master volumes.
class SoundManager {
 public:
  virtual ~SoundManager() = default;
  // Registering the same id with the same clip again is harmless. A clip file that is
  // missing is logged once and plays nothing.
  virtual void registerSound(const std::string& id, const std::string& clipPath) = 0;
  virtual bool isRegistered(const std::string& id) const = 0;
  // A room's (or a menu's) clips, made ready to play while it is open, so that no effect
  // decodes its clip when it is played, and let go with it. Held by count: a clip that
  // another holder still holds stays ready.
  virtual void holdClips(const std::vector<std::string>& ids) = 0;
  virtual void releaseClips(const std::vector<std::string>& ids) = 0;
  virtual void playEffect(const std::string& id, const std::string& group) = 0;
  virtual void playMusic(const std::string& id, const std::string& group) = 0;  // loops
  virtual void stopMusic() = 0;
  virtual double groupVolume(const std::string& group) const = 0;  // 1 for unknown groups
  virtual void setGroupVolume(const std::string& group, double volume) = 0;
  virtual double globalVolume() const = 0;
  virtual void setGlobalVolume(double volume) = 0;
  // Every frame step: a manager that starts its effects here rather than when they are
  // asked for keeps the device's locks out of the press.
  virtual void update() {}
};

// Records what was played; the headless default and the tests' double. Like a real
// manager it keeps one registration of an id and clip and the last volume of a group,
// and of the sounds played only the latest (MAX_PLAYED_KEPT to twice that), so that a
// long headless run holds no more than the window does.
class RecordingSoundManager : public SoundManager {
 public:
  static constexpr size_t MAX_PLAYED_KEPT = 1024;

  struct Played {
    std::string id;
    std::string group;
    bool music;
  };
  void registerSound(const std::string& id, const std::string& clipPath) override;
  bool isRegistered(const std::string& id) const override;
  void holdClips(const std::vector<std::string>& ids) override;
  void releaseClips(const std::vector<std::string>& ids) override;
  void playEffect(const std::string& id, const std::string& group) override;
  void playMusic(const std::string& id, const std::string& group) override;
  void stopMusic() override { musicPlaying.clear(); }
  double groupVolume(const std::string& group) const override;
  void setGroupVolume(const std::string& group, double volume) override;
  double globalVolume() const override { return global; }
  void setGlobalVolume(double v) override { global = v; }

  std::vector<std::pair<std::string, std::string>> registered;  // id, clip, in order
  std::vector<Played> played;
  std::map<std::string, int> held;  // id -> holders, for the ids held at all
  std::vector<std::pair<std::string, double>> volumes;
  std::string musicPlaying;
  double global = 1;

 private:
  void keep(Played sound);
};

// The desktop around the game: clipboard, browser, language, folders, exit.
class Desktop {
 public:
  virtual ~Desktop() = default;
  virtual bool hasClipboard() const = 0;
  virtual void clearClipboard() = 0;
  virtual void setClipboardText(const std::string& text) = 0;
  // Opens only http, https and mailto links; anything else is logged and refused.
  virtual bool openUrl(const std::string& url) = 0;
  // First preferred language: two letters, lower case.
  virtual std::string preferredLanguage() const = 0;
  virtual std::string installDirectory() const = 0;  // the executable's folder
  virtual std::string storageDirectory() const = 0;  // XDG data home + the game's folder
  virtual std::string homeDirectory() const = 0;
  virtual void exitApplication() = 0;
  virtual bool exitRequested() const = 0;
};

// Headless desktop: folders from the environment, a clipboard in memory, links and
// exit recorded. Tests may overwrite the public fields.
class HeadlessDesktop : public Desktop {
 public:
  HeadlessDesktop();
  bool hasClipboard() const override { return clipboardAvailable; }
  void clearClipboard() override { clipboard.clear(); }
  void setClipboardText(const std::string& text) override { clipboard = text; }
  bool openUrl(const std::string& url) override;
  std::string preferredLanguage() const override { return language; }
  std::string installDirectory() const override { return install; }
  std::string storageDirectory() const override { return storage; }
  std::string homeDirectory() const override { return home; }
  void exitApplication() override { exited = true; }
  bool exitRequested() const override { return exited; }

  // Whether a link is one we open (http, https, mailto).
  static bool isOpenableUrl(const std::string& url);
  // The game's own folder of saves under the data home: XDG_DATA_HOME when it is an
  // absolute path (a relative one is ignored, as the XDG rules ask), else
  // home/.local/share.
  static std::string storageFolder(const std::string& home, const char* xdgDataHome);

  bool clipboardAvailable = true;
  std::string clipboard;
  std::vector<std::string> openedUrls;
  bool linksOpen = true;  // false: as a desktop with no link opener, every link fails
  std::string language = "en";
  std::string install, storage, home;
  bool exited = false;
};

}  // namespace rt
