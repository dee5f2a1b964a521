/*
 * Downloads a newer list of games with its pictures and swaps it into the cache folder, and tells
 * readers which list and picture paths to use meanwhile. After init, sync asks for the list;
 * onList compares its version with the current one and checks its entries, then the pictures are
 * fetched one at a time into a staging folder. Only when the last has arrived does finishDownload
 * replace the old cache and send the SYNC event. The step, the entries, the entry index and the
 * byte count carry this state between callbacks, and a sync that stops on a failure clears them
 * through endSync.
 */
#include "moreGames/GameIconManager.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>

#include "core/Platform.h"
#include "moreGames/GameIconManagerEvent.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "util/FileUtility.h"

namespace qg {

namespace {
// Hands out the pointer rather than the manager, so that resetShared can destroy the instance and
// the next call of shared can build a fresh one.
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

// The list name is static and outlives an instance, but the flag belongs to the instance: after
// resetShared the name is still set, yet sync throws until init is called again.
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

// A cached list that cannot be read and one that does not parse both fall through to the installed
// list.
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

// The choice is made for each picture by itself, so a game from the cached list can still show an
// installed picture. The id is checked first because it becomes part of a path.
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
  // Joined without a separator, so the base has to end with its own: a base ending in "icons" and
  // the path "a.jpg" would give "iconsa.jpg".
  request.url = _url + path;
  request.maxBytes = maxBytes;
  return request;
}

void GameIconManager::sync(const std::string& url, const std::string& gameId) {
  if (!_initialized) throw std::logic_error("Call init before sync!");
  // The later picture requests still read _url, so a second sync must not replace it while the
  // first one runs.
  if (isSyncing()) {
    log("NOTE(Varnek): a sync of the more-games list is running already; refused.");
    return;
  }
  _url = url;
  _gameId = gameId;
  // What a sync cut short by a crash left behind.
  FileUtility::removeFile(stagingFolder());
  // From here isSyncing() holds until endSync. The removal above is not checked; onList removes
  // the folder again and stops if that fails.
  _step = Step::LIST;
  _request = rt::Runtime::get().http().getText(
      requestFor(_xmlName, MoreGamesXml::MAX_BYTES),
      [this](bool ok, const std::string& text, const std::string& error) { onList(ok, text, error); });
}

// Ends a sync on success and on failure alike. The staging folder is cleared only in the PICTURES
// step, so the step has to be read before it is reset. The entries are handles into the downloaded
// document and do not keep it alive, so they are dropped together with it.
void GameIconManager::endSync() {
  if (_step == Step::PICTURES) FileUtility::removeFile(stagingFolder());
  _step = Step::IDLE;
  _request = 0;
  _downloaded = {};
  _entries.clear();
  _nextEntry = 0;
  _bytes = 0;
}

void GameIconManager::onList(bool ok, const std::string& text, const std::string& error) {
  // The request is over, so the destructor must no longer cancel it.
  _request = 0;
  if (!ok) {
    log(error);
    return endSync();
  }
  XmlDocumentPtr reply = MoreGamesXml::parse(text, "the downloaded list " + _xmlName);
  if (!reply) return endSync();
  XmlDocumentPtr current = getIconsXML();
  // Without a current list the old version is empty: any version text then counts as newer, while
  // a downloaded list without a version counts as up to date.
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
  // The entries are checked before the disk is touched. The step is still LIST here, so a refusal
  // leaves endSync nothing to remove.
  if (!checkEntries(*reply) || !removeFile(stagingFolder())) return endSync();
  // Holding the document here keeps the nodes collected below valid for the rest of the sync.
  _downloaded.iconsXML = reply;
  for (pugi::xml_node game : reply->document_element().child("Games").children("Game"))
    _entries.push_back(game);
  // Set before the first picture is requested, so that a failure from now on clears the staging
  // folder. A list without games goes straight on to finishDownload.
  _step = Step::PICTURES;
  requestNextPicture();
}

namespace {
// The bytes go in as unsigned char because tolower is undefined for negative values other than
// EOF.
std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}
}  // namespace

// Every id becomes a folder name beside the list file and every requested link part of
// a URL: one bad entry refuses the whole list before anything is fetched or removed,
// so the old list and its pictures stay. Ids are compared as a disk that ignores case
// would compare them.
bool GameIconManager::checkEntries(const pugi::xml_document& list) {
  // Titles are fetched only for version 1, under the same condition as in onPicture, so only then
  // do their links have to be usable.
  bool titles = MoreGamesXml::apiVersion(list) == 1;
  auto games = list.document_element().child("Games").children("Game");
  if (size_t count = size_t(std::distance(games.begin(), games.end())); count > MAX_GAMES) {
    log("NOTE(Varnek): the downloaded list names " + std::to_string(count) + " games, more than " +
        std::to_string(MAX_GAMES) + "; refused.");
    return false;
  }
  std::set<std::string> ids;
  for (pugi::xml_node game : games) {
    std::string id = game.attribute("Id").value();
    if (!MoreGamesXml::isPlainFolderName(id)) {
      log("NOTE(Varnek): the downloaded list names the game \"" + id +
          "\", which is no plain folder name; refused.");
      return false;
    }
    // After "Chess" a second "chess" fails to insert and is refused, as both could name one
    // folder. An id equal to the list's name would put a folder where the list file has to go.
    if (lowerCase(id) == lowerCase(_xmlName) || !ids.insert(lowerCase(id)).second) {
      log("NOTE(Varnek): the downloaded list names the game \"" + id +
          "\" twice or as its own file name; refused.");
      return false;
    }
    // A missing Icon node gives an empty link, so every game needs an icon. A title may be left
    // out, but one that is present needs a link.
    std::vector<std::string> links{game.child("Icon").attribute("link").value()};
    if (titles && game.child("Title")) links.push_back(game.child("Title").attribute("link").value());
    for (const auto& link : links) {
      // isCleanLink accepts empty text, so emptiness is tested separately.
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
  // The last directory and _entries[_nextEntry] describe the same game until onPicture moves on;
  // requestPicture takes its folder name from there.
  _downloaded.iconDirectories.push_back({game.attribute("Id").value(), false});
  requestPicture(game.child("Icon").attribute("link").value(), false);
}

// Each picture goes straight to its staging file as it arrives: memory holds none of
// them, and the whole list's pictures together stay under MAX_TOTAL_BYTES.
void GameIconManager::requestPicture(const std::string& link, bool title) {
  const std::string folder = stagingFolder() + "/" + _downloaded.iconDirectories.back().directoryName;
  const std::string file = folder + "/" + (title ? TITLE_FILE_NAME : ICON_FILE_NAME);
  if (!mayWrite(file) || !FileUtility::createFolder(folder)) {
    log("NOTE(Varnek): cannot write " + file + "; the sync stops.");
    return endSync();
  }
  // With 31 MiB already fetched, the next picture may take 1 MiB instead of 2. The subtraction is
  // unsigned and relies on replies staying within their limits, which keeps _bytes from passing
  // the total.
  rt::HttpRequest request = requestFor(link, std::min(MAX_PICTURE_BYTES, MAX_TOTAL_BYTES - _bytes));
  request.saveTo = file;
  _request = rt::Runtime::get().http().get(
      request,
      [this, url = request.url, title](const rt::HttpReply& reply) { onPicture(url, title, reply); });
}

void GameIconManager::onPicture(const std::string& url, bool title, const rt::HttpReply& reply) {
  _request = 0;
  // One failed picture gives up the whole sync. The old cache has not been touched yet and stays
  // in use.
  if (!reply.ok) {
    log(reply.error);
    // True once more than 30 MiB are fetched, when the shared budget rather than the
    // single-picture limit set the size allowed. It is a hint, as the request may have failed for
    // another reason.
    if (MAX_TOTAL_BYTES - _bytes < MAX_PICTURE_BYTES)
      log("NOTE(Varnek): the list's pictures may take " + std::to_string(MAX_TOTAL_BYTES) + " bytes in all.");
    return endSync();
  }
  _bytes += reply.bytes;
  log("Downloaded " + url + ".");
  IconDirectory& directory = _downloaded.iconDirectories.back();
  pugi::xml_node game = _entries[_nextEntry];
  if (title) {
    directory.hasTitle = true;
  } else {
    // The title belongs to the same entry, so the index advances only after it has arrived too, or
    // at once when there is none to fetch.
    if (MoreGamesXml::apiVersion(*_downloaded.iconsXML) == 1 && game.child("Title"))
      return requestPicture(game.child("Title").attribute("link").value(), true);
  }
  ++_nextEntry;
  requestNextPicture();
}

void GameIconManager::finishDownload() {
  log("Downloading complete!");
  log("---");
  // The new pictures wait beside the cache: until now, the old cache is whole.
  bool saved = removeOldCache() && saveNewCache();
  // The sync ends before the event goes out, so a listener finds isSyncing() false and can start
  // another one. The staged files and _downloaded are gone after this, so saving has to come
  // first.
  endSync();
  if (saved) {
    GameIconManagerEvent event(GameIconManagerEvent::SYNC);
    dispatchEvent(event);
  }
}

// --- the disk ---

bool GameIconManager::mayWrite(const std::string& path) {
  // With no diskFault set, nothing is refused.
  return !(diskFault && diskFault(path));
}

bool GameIconManager::writeFile(const std::vector<uint8_t>& bytes, const std::string& path) {
  if (!mayWrite(path) || !FileUtility::writeBytesToFile(bytes, path)) {
    log("NOTE(Varnek): cannot write " + path + "; the sync stops.");
    return false;
  }
  return true;
}

bool GameIconManager::moveFile(const std::string& from, const std::string& to) {
  // The fault test is asked about the target path, not the source.
  if (!mayWrite(to) || !FileUtility::moveFile(from, to)) {
    log("NOTE(Varnek): cannot move " + from + " to " + to + "; the sync stops.");
    return false;
  }
  return true;
}

bool GameIconManager::removeFile(const std::string& path) {
  if (!mayWrite(path) || !FileUtility::removeFile(path)) {
    log("NOTE(Varnek): cannot remove " + path + "; the sync stops.");
    return false;
  }
  return true;
}

// Without a cached list there is nothing that names old folders, so none are removed. The same
// holds for a list that no longer parses: only the list file itself goes.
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
  // The list goes last. If removing a folder fails, the old list still names the folders and still
  // has its old version, so a later sync can try again.
  if (!removeFile(cachedList)) return false;
  log("Removed " + _xmlName + ".");
  log("Removing complete!");
  log("---");
  return true;
}

// Moves the pictures first and writes the list last. A stop halfway leaves no cached list, so
// getIconsXML falls back to the installed one and a later sync compares against that version.
bool GameIconManager::saveNewCache() {
  log("Saving downloaded content...");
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
    // The flag is set only once a title has been fetched, so no move is tried for a file that was
    // never staged.
    if (directory.hasTitle) {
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
