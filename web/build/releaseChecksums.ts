// Release step, run over a download folder that holds the real package files:
//   npx tsx web/build/releaseChecksums.ts .desktop-build/dist/download
// Writes each local package's size and SHA-256 into releases.json and lists them in SHA256SUMS.txt, in the
// format of the common checksum tools. Checksums only ever come from the files themselves.
import { createHash } from 'node:crypto'
import { readFileSync, writeFileSync } from 'node:fs'
import { join } from 'node:path'
import type { ReleaseCatalog } from './shippedCatalog'

const LOCAL_PREFIX = '/download/packages/'

export function recordChecksums(folder: string): string[] {
  const catalogFile = join(folder, 'releases.json')
  const catalog = JSON.parse(readFileSync(catalogFile, 'utf8')) as ReleaseCatalog
  const lines: string[] = []
  for (const entry of Object.values(catalog.platforms)) {
    for (const item of entry.packages) {
      if (!item.url.startsWith(LOCAL_PREFIX) || item.url.includes('..')) continue
      const relative = item.url.slice('/download/'.length)
      const content = readFileSync(join(folder, relative))  // a missing package file fails the release
      const sha256 = createHash('sha256').update(content).digest('hex')
      item.size = content.length
      item.sha256 = sha256
      lines.push(`${sha256}  ${relative}`)
    }
  }
  writeFileSync(catalogFile, `${JSON.stringify(catalog, null, 2)}\n`)
  writeFileSync(join(folder, 'SHA256SUMS.txt'), lines.map((line) => `${line}\n`).join(''))
  return lines
}

if (process.argv[1] && import.meta.url.endsWith(process.argv[1].split('/').pop()!)) {
  const folder = process.argv[2]
  if (!folder) throw new Error('usage: releaseChecksums.ts <download folder>')
  for (const line of recordChecksums(folder)) console.log(line)
}
