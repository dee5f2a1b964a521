#include "moreGames/GameIconManager.h"

#include <stdexcept>

#include "core/Platform.h"
#include "moreGames/GameIconManagerEvent.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "util/FileUtility.h"

namespace qg {

namespace {
std::unique_ptr<GameIconManager>& sharedSlot() {
  static std::unique_ptr<GameIconManager> instance;
  return instance;
}

void log(const std::string& line) {
  rt::Log::write(line);
}
}  // namespace

GameIconManager& GameIconManager::shared() {
  auto& slot = sharedSlot();
  if (!slot) slot = std::make_unique<GameIconManager>();
  return *slot;
}

// A request still out would call back into a manager that is gone.
GameIconManager::~GameIconManager() {
  if (_request) rt::Runtime::get().http().cancel(_request);
}

void GameIconManager::resetShared() {
  sharedSlot().reset();
}

void GameIconManager::init(const std::string& xmlName) {
  _xmlName = xmlName;
  _initialized = true;
}

std::string GameIconManager::cacheFolder() const {
  return FileUtility::storageDirectory() + "/" + ICONS_DOWNLOAD_DIRECTORY_NAME;
}

std::string GameIconManager::installedFolder() const {
  return Platform::virtualApplicationDirectory() + "/" + ICONS_DIRECTORY_NAME;
}

// Beside the cache folder, so that no game id can name it.
std::string GameIconManager::stagingFolder() const {
  return cacheFolder() + ".incoming";
}

XmlDocumentPtr GameIconManager::getIconsXML() const {
  std::string cached = cacheFolder() + "/" + _xmlName;
  if (FileUtility::exists(cached)) {
    if (auto text = FileUtility::readTextNow(cached))
      if (auto list = MoreGamesXml::parse(*text, "the cached list " + _xmlName)) return list;
    log("NOTE(Varnek): the cached list cannot be read; the installed one is used.");
  }
  auto text = FileUtility::readTextNow(installedFolder() + "/" + _xmlName);
  if (!text) {
    log("NOTE(Varnek): no list of more games can be read.");
    return nullptr;
  }
  return MoreGamesXml::parse(*text, "the installed list " + _xmlName);
}

std::string GameIconManager::pictureFile(const std::string& gameId, const char* fileName) const {
  if (!MoreGamesXml::isPlainFolderName(gameId)) return "";
  std::string cached = cacheFolder() + "/" + gameId + "/" + fileName;
  if (FileUtility::exists(cached)) return cached;
  return installedFolder() + "/" + gameId + "/" + fileName;
}

std::string GameIconManager::getGameIconFile(const std::string& gameId) const {
  return pictureFile(gameId, ICON_FILE_NAME);
}

std::string GameIconManager::getGameTitleFile(const std::string& gameId) const {
  return pictureFile(gameId, TITLE_FILE_NAME);
}

// --- the sync ---

rt::HttpRequest GameIconManager::requestFor(const std::string& path, size_t maxBytes) const {
  rt::HttpRequest request;
  request.url = _url + path;
  request.maxBytes = maxBytes;
  return request;
}

void GameIconManager::sync(const std::string& url, const std::string& gameId) {
  if (!_initialized) throw std::logic_error("Call init before sync!");
  if (isSyncing()) {
    log("NOTE(Varnek): a sync of the more-games list is running already; refused.");
    return;
  }
  _url = url;
  _gameId = gameId;
  _step = Step::LIST;
  _request = rt::Runtime::get().http().getText(
      requestFor(_xmlName, MoreGamesXml::MAX_BYTES),
      [this](bool ok, const std::string& text, const std::string& error) { onList(ok, text, error); });
}

void GameIconManager::endSync() {
  _step = Step::IDLE;
  _request = 0;
  _downloaded = {};
  _entries.clear();
  _nextEntry = 0;
}

void GameIconManager::onList(bool ok, const std::string& text, const std::string& error) {
  _request = 0;
  if (!ok) {
    log(error);
    return endSync();
  }
  XmlDocumentPtr reply = MoreGamesXml::parse(text, "the downloaded list " + _xmlName);
  if (!reply) return endSync();
  XmlDocumentPtr current = getIconsXML();
  std::string oldVersion = current ? MoreGamesXml::version(*current) : "";
  std::string newVersion = MoreGamesXml::version(*reply);
  if (!MoreGamesXml::isNewerVersion(newVersion, oldVersion)) {
    log("XML is up to date.");
    return endSync();
  }
  log("New version of XML available.");
  log("Old version: " + oldVersion);
  log("New version: " + newVersion);
  log("Downloading new content...");
  if (!checkEntries(*reply)) return endSync();
  _downloaded.iconsXML = reply;
  for (pugi::xml_node game : reply->document_element().child("Games").children("Game"))
    _entries.push_back(game);
  _step = Step::PICTURES;
  requestNextPicture();
}

// Every id becomes a folder name and every requested link part of a URL: one bad
// entry refuses the whole list before anything is fetched.
bool GameIconManager::checkEntries(const pugi::xml_document& list) {
  bool titles = MoreGamesXml::apiVersion(list) == 1;
  for (pugi::xml_node game : list.document_element().child("Games").children("Game")) {
    std::string id = game.attribute("Id").value();
    if (!MoreGamesXml::isPlainFolderName(id)) {
      log("NOTE(Varnek): the downloaded list names the game \"" + id +
          "\", which is no plain folder name; refused.");
      return false;
    }
    std::vector<std::string> links{game.child("Icon").attribute("link").value()};
    if (titles && game.child("Title")) links.push_back(game.child("Title").attribute("link").value());
    for (const auto& link : links) {
      if (link.empty() || !MoreGamesXml::isCleanLink(link)) {
        log("NOTE(Varnek): the downloaded list has an unusable picture link for \"" + id + "\"; refused.");
        return false;
      }
    }
  }
  return true;
}

void GameIconManager::requestNextPicture() {
  if (_nextEntry >= _entries.size()) return finishDownload();
  pugi::xml_node game = _entries[_nextEntry];
  _downloaded.iconDirectories.push_back({game.attribute("Id").value(), {}, std::nullopt});
  requestPicture(game.child("Icon").attribute("link").value(), false);
}

void GameIconManager::requestPicture(const std::string& link, bool title) {
  rt::HttpRequest request = requestFor(link, MAX_PICTURE_BYTES);
  _request = rt::Runtime::get().http().getBytes(
      request,
      [this, url = request.url, title](bool ok, const std::vector<uint8_t>& bytes, const std::string& error) {
        onPicture(url, title, ok, bytes, error);
      });
}

void GameIconManager::onPicture(const std::string& url, bool title, bool ok,
                                const std::vector<uint8_t>& bytes, const std::string& error) {
  _request = 0;
  if (!ok) {
    log(error);
    return endSync();
  }
  log("Downloaded " + url + ".");
  IconDirectory& directory = _downloaded.iconDirectories.back();
  pugi::xml_node game = _entries[_nextEntry];
  if (title) {
    directory.titleData = bytes;
  } else {
    directory.iconData = bytes;
    if (MoreGamesXml::apiVersion(*_downloaded.iconsXML) == 1 && game.child("Title"))
      return requestPicture(game.child("Title").attribute("link").value(), true);
  }
  ++_nextEntry;
  requestNextPicture();
}

void GameIconManager::finishDownload() {
  log("Downloading complete!");
  log("---");
  // The new pictures go to disk beside the cache first: a write that fails there
  // leaves the old cache whole.
  bool saved = stageNewCache() && removeOldCache() && saveNewCache();
  FileUtility::removeFile(stagingFolder());
  endSync();
  if (saved) {
    GameIconManagerEvent event(GameIconManagerEvent::SYNC);
    dispatchEvent(event);
  }
}

// --- the disk ---

bool GameIconManager::writeFile(const std::vector<uint8_t>& bytes, const std::string& path) {
  if ((diskFault && diskFault(path)) || !FileUtility::writeBytesToFile(bytes, path)) {
    log("NOTE(Varnek): cannot write " + path + "; the sync stops.");
    return false;
  }
  return true;
}

bool GameIconManager::moveFile(const std::string& from, const std::string& to) {
  if ((diskFault && diskFault(to)) || !FileUtility::moveFile(from, to)) {
    log("NOTE(Varnek): cannot move " + from + " to " + to + "; the sync stops.");
    return false;
  }
  return true;
}

bool GameIconManager::removeFile(const std::string& path) {
  if ((diskFault && diskFault(path)) || !FileUtility::removeFile(path)) {
    log("NOTE(Varnek): cannot remove " + path + "; the sync stops.");
    return false;
  }
  return true;
}

bool GameIconManager::stageNewCache() {
  log("Saving downloaded content...");
  if (!removeFile(stagingFolder())) return false;
  for (const IconDirectory& directory : _downloaded.iconDirectories) {
    std::string folder = stagingFolder() + "/" + directory.directoryName + "/";
    if (!writeFile(directory.iconData, folder + ICON_FILE_NAME)) return false;
    if (directory.titleData && !writeFile(*directory.titleData, folder + TITLE_FILE_NAME)) return false;
  }
  return true;
}

bool GameIconManager::removeOldCache() {
  std::string cachedList = cacheFolder() + "/" + _xmlName;
  if (!FileUtility::exists(cachedList)) return true;
  log("Removing old content...");
  XmlDocumentPtr old;
  if (auto text = FileUtility::readTextNow(cachedList))
    old = MoreGamesXml::parse(*text, "the cached list " + _xmlName);
  if (old) {
    for (pugi::xml_node game : old->document_element().child("Games").children("Game")) {
      std::string id = game.attribute("Id").value();
      // Only a direct child of the cache folder goes; a link there goes itself, never
      // what it points to.
      if (!MoreGamesXml::isPlainFolderName(id)) {
        log("NOTE(Varnek): the cached list names the game \"" + id +
            "\", which is no plain folder name; kept.");
        continue;
      }
      std::string folder = cacheFolder() + "/" + id;
      if (!FileUtility::exists(folder)) continue;
      if (!removeFile(folder)) return false;
      log("Removed contents of " + id + " directory.");
    }
  }
  if (!removeFile(cachedList)) return false;
  log("Removed " + _xmlName + ".");
  log("Removing complete!");
  log("---");
  return true;
}

bool GameIconManager::saveNewCache() {
  for (const IconDirectory& directory : _downloaded.iconDirectories) {
    const std::string& id = directory.directoryName;
    std::string from = stagingFolder() + "/" + id + "/";
    std::string to = cacheFolder() + "/" + id + "/";
    if (!FileUtility::createFolder(to)) {
      log("NOTE(Varnek): cannot create " + to + "; the sync stops.");
      return false;
    }
    if (!moveFile(from + ICON_FILE_NAME, to + ICON_FILE_NAME)) return false;
    log("Saved " + id + "/" + ICON_FILE_NAME + ".");
    if (directory.titleData) {
      if (!moveFile(from + TITLE_FILE_NAME, to + TITLE_FILE_NAME)) return false;
      log("Saved " + id + "/" + TITLE_FILE_NAME + ".");
    }
  }
  std::string text = MoreGamesXml::toText(*_downloaded.iconsXML);
  if (!writeFile(std::vector<uint8_t>(text.begin(), text.end()), cacheFolder() + "/" + _xmlName))
    return false;
  log("Saved " + _xmlName + ".");
  log("Saving complete!");
  log("---");
  return true;
}

}  // namespace qg
