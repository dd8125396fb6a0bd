// Writes the download folder and the desktop build records into the build output: the release catalogue
// module with its settings filled in, its loader and types, the shipped catalogue, the platform icons and the
// mini-program placeholder; then /desktop-build.json and /desktop-version.json.
import { copyFileSync, existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs'
import { createRequire } from 'node:module'
import { dirname, join } from 'node:path'
import type { Plugin } from 'vite'
import { placeholderPng } from './placeholderPng'
import { shippedCatalog, type ReleaseCatalog } from './shippedCatalog'
import { treeDigest } from './treeDigest'

export interface DownloadSettings {
  productOrigin: string
  appStoreHost: string
  iosListingUrl: string | undefined
}

// The desktop package this build makes, and the web front end it was cut from.
export const DESKTOP_RELEASE = { version: '3.0.3', webVersion: '3.0.2', releaseDate: '2026-10-22' }

const require = createRequire(import.meta.url)

function iconSources(): Record<string, string> {
  const bootstrap = dirname(require.resolve('bootstrap-icons/package.json'))
  const icons: Record<string, string> = {
    apple: join(bootstrap, 'icons/apple.svg'),
    windows: join(bootstrap, 'icons/windows.svg'),
    android: join(bootstrap, 'icons/android.svg'),
    globe: join(bootstrap, 'icons/globe.svg'),
    wechat: join(bootstrap, 'icons/wechat.svg'),
  }
  try {
    icons['app-store'] = require.resolve('simple-icons/icons/appstore.svg')
  } catch {
    // Simple Icons not installed: the Apple glyph stands in for the App Store mark.
    icons['app-store'] = icons.apple!
  }
  return icons
}

// The checksums the catalogue already records; the release step rewrites the file from the packages themselves.
function checksumLines(catalog: ReleaseCatalog): string {
  return Object.values(catalog.platforms).flatMap((entry) => entry.packages)
    .filter((item) => typeof item.sha256 === 'string' && item.url.startsWith('/download/packages/'))
    .map((item) => `${String(item.sha256)}  ${item.url.slice('/download/'.length)}\n`).join('')
}

export function fillCatalogModule(source: string, settings: DownloadSettings): string {
  return source
    .replace("'__VELQUORA_PRODUCT_ORIGIN__'", JSON.stringify(settings.productOrigin))
    .replace("'__VELQUORA_APP_STORE_HOST__'", JSON.stringify(settings.appStoreHost))
}

export function writeDownloadFolder(outDir: string, webRoot: string, settings: DownloadSettings): void {
  const source = join(webRoot, 'site/download')
  const folder = join(outDir, 'download')
  mkdirSync(join(folder, 'icons'), { recursive: true })
  writeFileSync(join(folder, 'catalog.mjs'), fillCatalogModule(readFileSync(join(source, 'catalog.mjs'), 'utf8'), settings))
  copyFileSync(join(source, 'catalog.d.mts'), join(folder, 'catalog.d.mts'))
  copyFileSync(join(source, 'download.mjs'), join(folder, 'download.mjs'))
  const catalog = JSON.parse(readFileSync(join(source, 'releases.json'), 'utf8')) as ReleaseCatalog
  writeFileSync(join(folder, 'releases.json'), `${JSON.stringify(shippedCatalog(catalog, settings.iosListingUrl), null, 2)}\n`)
  for (const [name, file] of Object.entries(iconSources())) copyFileSync(file, join(folder, 'icons', `${name}.svg`))
  copyFileSync(join(dirname(require.resolve('bootstrap-icons/package.json')), 'LICENSE'), join(folder, 'icons/LICENSE-bootstrap-icons.txt'))
  writeFileSync(join(folder, 'SHA256SUMS.txt'), checksumLines(catalog))
  // The deployment replaces this stand-in with the real mini-program code.
  writeFileSync(join(folder, 'mini-program.png'), placeholderPng(395, 344))

  writeFileSync(join(outDir, 'desktop-build.json'), `${JSON.stringify({
    version: DESKTOP_RELEASE.version,
    webVersion: DESKTOP_RELEASE.webVersion,
    webSourceSha256: treeDigest(webRoot, ['.']),
    adapterSha256: treeDigest(webRoot, ['desktop/desktopAdapter.ts', 'desktop/adapter']),
  }, null, 2)}\n`)
  writeFileSync(join(outDir, 'desktop-version.json'), `${JSON.stringify({
    version: DESKTOP_RELEASE.version,
    releaseDate: DESKTOP_RELEASE.releaseDate,
    downloadUrl: `${settings.productOrigin}/download/`,
  }, null, 2)}\n`)
}

export function downloadFolder(webRoot: string, settings: () => DownloadSettings): Plugin {
  return {
    name: 'velquora-download-folder',
    apply: 'build',
    writeBundle(options) {
      if (!options.dir || !existsSync(options.dir)) return
      writeDownloadFolder(options.dir, webRoot, settings())
    },
  }
}
