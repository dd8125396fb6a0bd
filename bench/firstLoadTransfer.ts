// What a first load of one route transfers in scripts and styles, brotli-compressed, from a `vite preview`
// of a built front end. Shared by the transfer benchmarks.
import { type ChildProcess, spawn } from 'node:child_process'
import { readFileSync } from 'node:fs'
import { join } from 'node:path'
import { brotliCompressSync, constants } from 'node:zlib'
import type { Browser } from 'playwright-core'

export interface TransferredFile { url: string; raw: number; brotli: number }

export function startPreview(root: string, dist: string, port: number): ChildProcess {
  // Other previews of this project (the end-to-end tests') may be running; this one has its own folder and port.
  return spawn('npx', ['vite', 'preview', '--outDir', dist, '--port', String(port), '--strictPort', '--bypass-lock'],
    { cwd: root, stdio: ['ignore', 'ignore', 'inherit'], detached: true })
}

/** Waits until the preview serves this build's entry page, so that a leftover server on the port is not measured. */
export async function untilServed(url: string, dist: string, server: ChildProcess): Promise<void> {
  const entry = readFileSync(join(dist, 'index.html'), 'utf8')
  const deadline = Date.now() + 30_000
  for (;;) {
    if (server.exitCode !== null) throw new Error(`vite preview exited with ${server.exitCode}`)
    try {
      const response = await fetch(url)
      if (response.ok && (await response.text()) === entry) return
    } catch {
      // not serving yet
    }
    if (Date.now() > deadline) throw new Error(`${url} was not served`)
    await new Promise((resolve) => setTimeout(resolve, 200))
  }
}

const brotliBytes = (body: Buffer) =>
  brotliCompressSync(body, {
    params: {
      [constants.BROTLI_PARAM_QUALITY]: 11,
      [constants.BROTLI_PARAM_MODE]: constants.BROTLI_MODE_TEXT,
      [constants.BROTLI_PARAM_SIZE_HINT]: body.length,
    },
  }).length

/** Every script and style of a first load of `url` in a fresh context, largest first. */
export async function firstLoadFiles(browser: Browser, origin: string, url: string): Promise<TransferredFile[]> {
  const context = await browser.newContext()
  try {
    // The product service is out of reach here; only the preview's own files count anyway.
    await context.route('**/*', (route) =>
      route.request().url().startsWith(`${origin}/`) ? route.continue() : route.abort())
    const page = await context.newPage()
    // Bodies are only kept during the load: compressing at quality 11 in the handler would stall the
    // browser connection, and network idle could be declared before the route's view is fetched.
    const pending: Promise<{ url: string; body: Buffer }>[] = []
    page.on('response', (response) => {
      const type = response.request().resourceType()
      if (type !== 'script' && type !== 'stylesheet') return
      pending.push(response.body().then((body) => ({ url: response.url(), body })))
    })
    await page.goto(url, { waitUntil: 'networkidle' })
    // On a busy machine the route's view may still be on its way when the network first goes quiet.
    for (let seen = -1; seen !== pending.length; ) {
      seen = pending.length
      await page.waitForTimeout(1000)
    }
    return (await Promise.all(pending))
      .map(({ url: file, body }) => ({ url: file, raw: body.length, brotli: brotliBytes(body) }))
      .sort((a, b) => b.brotli - a.brotli)
  } finally {
    await context.close()
  }
}

export const kb = (n: number) => `${(n / 1000).toFixed(1)} KB`
export const sumOf = (files: readonly TransferredFile[], key: 'raw' | 'brotli') => files.reduce((n, f) => n + f[key], 0)
export const scriptsOf = (files: readonly TransferredFile[]) => files.filter((f) => /\.m?js(\?|$)/.test(f.url))
