import { mkdirSync, renameSync, rmSync } from 'node:fs'
import { dirname, join } from 'node:path'
import { fileURLToPath, URL } from 'node:url'
import { defineConfig, type Plugin } from 'vite'
import vue from '@vitejs/plugin-vue'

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

export default defineConfig({
  root: webRoot,
  publicDir: fileURLToPath(new URL('./web/public', import.meta.url)),
  envDir: fileURLToPath(new URL('.', import.meta.url)),
  plugins: [vue(), entryPagesAtRoot()],
  resolve: {
    alias: { '@': webRoot },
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
