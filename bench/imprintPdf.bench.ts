// Time to export the whole archive as the imprint PDF with 60 entries, against the same with 10 entries,
// from the click to the download, in Debian's Chromium. The cuts come from one layout pass and the
// root is drawn in bands, so the time should grow with the entries (target ≤ 7×), not with their square.
// Run (after `npx vite build --mode development`): npx tsx bench/imprintPdf.bench.ts
import { statSync } from 'node:fs'
import { chromium, type Page } from '@playwright/test'
import { median } from './median'
import { APP, ensure, freshAccount, SERVICE } from './benchHarness'

const ROUNDS = 3

async function seed(token: string, count: number): Promise<void> {
  for (let n = 1; n <= count; n++) {
    const date = new Date(Date.now() - n * 86_400_000).toISOString().slice(0, 10)
    const paragraphs = Array.from({ length: 4 }, (_, i) => `<p>第 ${i + 1} 段：今天整理了项目笔记，散步，读了几页书，${'记下一些想法。'.repeat(12)}</p>`)
    const answer = await fetch(`${SERVICE}/api/daily-reviews/${date}`, {
      method: 'PUT', headers: { 'content-type': 'application/json', authorization: `Bearer ${token}` },
      body: JSON.stringify({ content: `<h3>第 ${n} 天</h3>${paragraphs.join('')}` }),
    })
    if (!answer.ok) throw new Error(`seeding answered ${answer.status}`)
  }
}

async function openArchive(page: Page, token: string, count: number): Promise<void> {
  await page.goto(`${APP}/diary?token=${encodeURIComponent(token)}&source=ios`)
  await page.getByRole('tab', { name: '时光' }).click()
  await page.locator('[data-testid=archive-list] .diary-archive__item').nth(count - 1).waitFor()
}

async function exportOnce(page: Page): Promise<{ ms: number; bytes: number }> {
  await page.getByTestId('archive-tools').click()
  await page.getByTestId('range-export').click()
  const started = Date.now()
  const download = page.waitForEvent('download', { timeout: 300_000 })
  await page.getByTestId('range-all-pdf').click()
  const file = await download
  const ms = Date.now() - started
  const path = await file.path()
  return { ms, bytes: path ? statSync(path).size : 0 }
}

const service = await ensure(`${SERVICE}/__dev/requests`, ['tsx', 'devservice/src/server.ts'])
const preview = await ensure(`${APP}/`, ['vite', 'preview', '--port', '4173', '--strictPort'])
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium', args: ['--disable-gpu'] })
try {
  const small = await freshAccount('bench-imprint-10')
  await seed(small, 10)
  const large = await freshAccount('bench-imprint-60')
  await seed(large, 60)
  const context = await browser.newContext({ acceptDownloads: true, viewport: { width: 1280, height: 900 } })
  const smallPage = await context.newPage()
  await openArchive(smallPage, small, 10)
  const largePage = await browser.newContext({ acceptDownloads: true, viewport: { width: 1280, height: 900 } }).then((c) => c.newPage())
  await openArchive(largePage, large, 60)
  await exportOnce(smallPage)
  await exportOnce(largePage)
  const figures = { small: [] as number[], large: [] as number[], smallBytes: 0, largeBytes: 0 }
  for (let i = 0; i < ROUNDS; i++) {
    const s = await exportOnce(smallPage)
    const l = await exportOnce(largePage)
    figures.small.push(s.ms)
    figures.large.push(l.ms)
    figures.smallBytes = s.bytes
    figures.largeBytes = l.bytes
  }
  const [s, l] = [median(figures.small), median(figures.large)]
  console.log(`10 entries: ${s} ms (rounds ${figures.small.join(', ')}), ${(figures.smallBytes / 1024).toFixed(0)} KiB`)
  console.log(`60 entries: ${l} ms (rounds ${figures.large.join(', ')}), ${(figures.largeBytes / 1024).toFixed(0)} KiB`)
  console.log(`ratio: ${(l / s).toFixed(2)}× (target ≤ 7×)`)
} finally {
  await browser.close()
  for (const child of [service, preview]) if (child?.pid) process.kill(-child.pid)
}
