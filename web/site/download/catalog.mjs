// The release catalogue's package rule and the download page's reader, shared by the public download page and
// the app's download centre. The build copies this file into /download/ with the two settings filled in.

const SETTINGS = { siteOrigin: '__VELQUORA_PRODUCT_ORIGIN__', appStoreHost: '__VELQUORA_APP_STORE_HOST__' }

export const PLATFORM_KEYS = ['macos', 'windows', 'ios', 'android']

const EXTENSIONS = { macos: ['dmg', 'pkg', 'zip'], windows: ['exe', 'msi', 'zip'], android: ['apk'] }
const LOCAL_PREFIX = '/download/packages/'
const APP_STORE_PATH = /\/id\d+\/?$/

function packageAddress(url, platform, settings) {
  let parsed
  try {
    parsed = new URL(url, settings.siteOrigin)
  } catch {
    return null
  }
  if (parsed.username || parsed.password || parsed.hash || url.includes('#')) return null
  const local = url.startsWith(LOCAL_PREFIX) && parsed.origin === settings.siteOrigin && parsed.pathname.startsWith(LOCAL_PREFIX)
  // A local file takes the site's scheme, which is HTTPS but for the loopback development service.
  if (!local && (parsed.protocol !== 'https:' || !/^https:\/\//i.test(url))) return null
  if (platform === 'ios') {
    if (parsed.hostname !== settings.appStoreHost || !APP_STORE_PATH.test(parsed.pathname)) return null
  } else {
    const extensions = Object.prototype.hasOwnProperty.call(EXTENSIONS, platform) ? EXTENSIONS[platform] : []
    const path = parsed.pathname.toLowerCase()
    if (!extensions.some((extension) => path.endsWith(`.${extension}`))) return null
  }
  return { local }
}

/** The package rule under the given site origin and App Store host. */
export function packageRule(settings) {
  return function publishedPackages(entry, platform) {
    if (!entry || typeof entry !== 'object' || entry.published !== true) return []
    if (typeof entry.version !== 'string' || entry.version.trim() === '' || !Array.isArray(entry.packages)) return []
    const version = entry.version.trim()
    const kept = []
    for (const item of entry.packages) {
      if (!item || typeof item !== 'object' || typeof item.label !== 'string' || typeof item.url !== 'string') continue
      const label = item.label.trim()
      if (label === '') continue
      const address = packageAddress(item.url, platform, settings)
      if (address) kept.push({ label, url: item.url, version, local: address.local })
    }
    return kept
  }
}

export const publishedPackages = packageRule(SETTINGS)

function isCatalog(catalog) {
  return Boolean(catalog) && typeof catalog === 'object' && catalog.schemaVersion === 1 &&
    Boolean(catalog.platforms) && typeof catalog.platforms === 'object' && !Array.isArray(catalog.platforms)
}

/** Updates the download page's cards from the catalogue; returns how many platforms it showed. */
export function applyReleaseCatalog(document, catalog, rule = publishedPackages) {
  if (!isCatalog(catalog)) throw new Error('Unsupported release catalog')
  let shown = 0
  const desktopVersions = []
  for (const platform of PLATFORM_KEYS) {
    const packages = rule(catalog.platforms[platform], platform)
    if (packages.length === 0) continue
    const actions = document.querySelector(`[data-platform="${platform}"]`)
    const status = document.querySelector(`[data-status="${platform}"]`)
    const version = document.querySelector(`[data-version="${platform}"]`)
    if (!actions || !status || !version) continue
    actions.replaceChildren(...packages.map((item) => {
      const link = document.createElement('a')
      link.className = 'button secondary'
      link.textContent = item.label
      link.href = item.url
      if (item.local) link.setAttribute('download', '')
      else {
        link.target = '_blank'
        link.rel = 'noopener noreferrer'
      }
      return link
    }))
    status.textContent = '可下载'
    status.className = 'status available'
    version.textContent = platform === 'ios' ? packages[0].version : `版本 ${packages[0].version}`
    version.hidden = false
    if ((platform === 'macos' || platform === 'windows') && !desktopVersions.includes(packages[0].version)) {
      desktopVersions.push(packages[0].version)
    }
    shown += 1
  }
  const notice = document.querySelector('#release-notice')
  if (shown > 0 && notice) {
    const desktop = desktopVersions.length > 0 ? `桌面端为 ${desktopVersions.join(' / ')}；` : ''
    notice.textContent = `下载与查看小程序码无需登录。${desktop}手机端以各自入口标注为准，安装前请查看下方说明。`
  }
  return shown
}
