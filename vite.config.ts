import { mkdirSync, renameSync, rmSync } from 'node:fs'
import { dirname, join } from 'node:path'
import { fileURLToPath, URL } from 'node:url'
import { defineConfig, type Plugin } from 'vite'
import vue from '@vitejs/plugin-vue'
import { entryPageCsp } from './web/build/contentSecurityPolicy'
import { downloadFolder } from './web/build/downloadFolder'
import { iconSubset } from './web/build/iconSubset'
import { publicSite, publicSiteSettings } from './web/build/publicSite'
import { publicSiteInDev } from './web/build/publicSiteInDev'
import { siteQrCode } from './web/build/siteQrCode'
import { sourceInterfaceStrings } from './web/build/sourceInterfaceStrings'
import { productOriginOf } from './web/core/api/apiEnvironment'

const webRoot = fileURLToPath(new URL('./web', import.meta.url))

// The shell and the web server serve the three window pages from the site root,
// while their sources live in their own subsystem folders.
const entryPages: Record<string, string> = {
  'core/index.html': 'index.html',
  'desktop/desktop-widget.html': 'desktop-widget.html',
  'desktop/desktop-print.html': 'desktop-print.html',
}

function entryPagesAtRoot(): Plugin {
  return {
    name: 'velquora-entry-pages-at-root',
    apply: 'build',
    writeBundle(options) {
      const outDir = options.dir!
      for (const [from, to] of Object.entries(entryPages)) {
        mkdirSync(dirname(join(outDir, to)), { recursive: true })
        renameSync(join(outDir, from), join(outDir, to))
      }
      for (const folder of new Set(Object.keys(entryPages).map((page) => page.split('/')[0]!))) {
        rmSync(join(outDir, folder), { recursive: true, force: true })
      }
    },
  }
}

// The dev server serves sources from their folders; answer the site-root page names and every
// app route (an HTML request without a file extension) with the matching entry page.
function entryPagesInDev(): Plugin {
  const pagesAtRoot = Object.fromEntries(Object.entries(entryPages).map(([from, to]) => [`/${to}`, `/${from}`]))
  return {
    name: 'velquora-entry-pages-in-dev',
    apply: 'serve',
    configureServer(server) {
      server.middlewares.use((req, _res, next) => {
        if ((req.method === 'GET' || req.method === 'HEAD') && req.url) {
          const [path = '/', query] = req.url.split(/\?(.*)/s, 2)
          const suffix = query === undefined ? '' : `?${query}`
          const page = pagesAtRoot[path]
          if (page) req.url = page + suffix
          else if (req.headers.accept?.includes('text/html') && !path.startsWith('/@') && !/\.[^/]*$/.test(path)) {
            req.url = `/core/index.html${suffix}`
          }
        }
        next()
      })
    },
  }
}

const downloadSettings = () => ({
  productOrigin: productOriginOf(process.env.VITE_PRODUCT_ORIGIN),
  appStoreHost: process.env.VITE_APP_STORE_HOST || 'apps.apple.com',
  iosListingUrl: process.env.VITE_IOS_APP_STORE_URL,
})

export default defineConfig({
  root: webRoot,
  publicDir: fileURLToPath(new URL('./web/public', import.meta.url)),
  envDir: fileURLToPath(new URL('.', import.meta.url)),
  plugins: [
    vue(),
    entryPagesAtRoot(),
    // Before the entry pages, so that the site's pages are not answered with the app.
    publicSiteInDev(webRoot, () => publicSiteSettings(process.env), downloadSettings),
    entryPagesInDev(),
    iconSubset(webRoot),
    downloadFolder(webRoot, downloadSettings),
    publicSite(webRoot, () => publicSiteSettings(process.env)),
    siteQrCode(() => productOriginOf(process.env.VITE_PRODUCT_ORIGIN)),
    entryPageCsp(),
    sourceInterfaceStrings(),
  ],
  resolve: {
    alias: [
      { find: '@', replacement: webRoot },
      // A CommonJS package's require('vue') would otherwise take Vue's full build with its template compiler.
      { find: /^vue$/, replacement: 'vue/dist/vue.runtime.esm-bundler.js' },
    ],
  },
  css: {
    preprocessorOptions: {
      // Bootstrap's sources warn of Sass deprecations in their own code; the warnings say nothing about ours.
      scss: { quietDeps: true },
    },
  },
  server: { host: 'localhost', port: 1420, strictPort: true },
  build: {
    outDir: fileURLToPath(new URL('./.desktop-build/dist', import.meta.url)),
    emptyOutDir: true,
    target: 'es2022',
    rollupOptions: {
      input: Object.fromEntries(Object.entries(entryPages).map(([page, out]) => [out.replace('.html', ''), `${webRoot}/${page}`])),
    },
  },
})
