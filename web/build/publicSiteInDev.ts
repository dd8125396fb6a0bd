// The dev server answers the public site as the build writes it: the static pages with their frame and markers
// filled (from web/public, afresh on every request), and the generated files (the download folder, the guide,
// robots.txt, the sitemap, the verification files) from a folder written when the server starts.
import { existsSync, mkdtempSync, readFileSync, statSync } from 'node:fs'
import { tmpdir } from 'node:os'
import { extname, join, normalize } from 'node:path'
import type { Plugin } from 'vite'
import { writeDownloadFolder, type DownloadSettings } from './downloadFolder'
import { pageSources, writeSiteFiles, type PublicSiteSettings } from './publicSite'
import { filledSitePage, SITE_PAGES } from './sitePages'

const TYPES: Record<string, string> = {
  '.html': 'text/html; charset=utf-8',
  '.txt': 'text/plain; charset=utf-8',
  '.md': 'text/markdown; charset=utf-8',
  '.xml': 'application/xml; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.mts': 'text/plain; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
}

export interface SiteAnswer { type: string; body: string | Buffer }

/** Answers a request path with the site's page or generated file, or undefined for everything else. */
export function siteAnswers(webRoot: string, settings: PublicSiteSettings, download: DownloadSettings): (path: string) => SiteAnswer | undefined {
  const generated = mkdtempSync(join(tmpdir(), 'velquora-site-'))
  writeDownloadFolder(generated, webRoot, download)
  writeSiteFiles(generated, webRoot, settings)
  const { catalog, pageSettings } = pageSources(webRoot, settings)
  return (path) => {
    let file: string
    try {
      file = decodeURIComponent(path).replace(/^\/+/, '')
    } catch {
      return undefined
    }
    if (file === '' || file.endsWith('/')) file += 'index.html'
    // Only names inside the folders; never a way out of them.
    if (normalize(file) !== file || file.startsWith('..')) return undefined
    if (SITE_PAGES.includes(file)) {
      const html = readFileSync(join(webRoot, 'public', file), 'utf8')
      return { type: TYPES['.html']!, body: filledSitePage(html, file, webRoot, catalog, pageSettings) }
    }
    const made = join(generated, file)
    const type = TYPES[extname(file)]
    if (!type || !existsSync(made) || !statSync(made).isFile()) return undefined
    return { type, body: readFileSync(made) }
  }
}

export function publicSiteInDev(webRoot: string, settings: () => PublicSiteSettings, download: () => DownloadSettings): Plugin {
  return {
    name: 'velquora-public-site-in-dev',
    apply: 'serve',
    configureServer(server) {
      const answer = siteAnswers(webRoot, settings(), download())
      server.middlewares.use((req, res, next) => {
        if ((req.method !== 'GET' && req.method !== 'HEAD') || !req.url) return next()
        const found = answer(req.url.split('?')[0]!)
        if (!found) return next()
        res.setHeader('Content-Type', found.type)
        res.setHeader('Cache-Control', 'no-store')
        res.end(req.method === 'HEAD' ? undefined : found.body)
      })
    },
  }
}
