import { mkdtempSync, readFileSync, writeFileSync, mkdirSync } from 'node:fs'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { describe, expect, it } from 'vitest'
import { packageRule } from '../site/download/catalog.mjs'
import { fillCatalogModule } from './downloadFolder'
import { shippedCatalog, type ReleaseCatalog } from './shippedCatalog'
import { treeDigest } from './treeDigest'

const source = JSON.parse(readFileSync(new URL('../site/download/releases.json', import.meta.url), 'utf8')) as ReleaseCatalog
const rule = packageRule({ siteOrigin: 'https://www.velquora.com', appStoreHost: 'apps.apple.com' })

describe('the shipped catalogue', () => {
  it('offers all four platforms when the iOS listing is set', () => {
    const catalog = shippedCatalog(source, 'https://apps.apple.com/cn/app/velquora/id1234567890')
    for (const platform of ['macos', 'windows', 'ios', 'android']) {
      expect(rule(catalog.platforms[platform], platform), platform).toHaveLength(1)
    }
    expect(source.platforms.ios!.packages[0]!.url).toBe('')
  })

  it('marks iOS unpublished without a listing, so the others still pass the download centre', () => {
    const catalog = shippedCatalog(source, ' ')
    expect(catalog.platforms.ios!.published).toBe(false)
    expect(catalog.platforms.android!.published).toBe(true)
  })

  it('carries no invented checksum', () => {
    expect(JSON.stringify(source)).not.toContain('sha256')
  })
})

describe('the build\'s copy of the catalogue module', () => {
  it('fills in both settings', () => {
    const text = fillCatalogModule(readFileSync(new URL('../site/download/catalog.mjs', import.meta.url), 'utf8'),
      { productOrigin: 'https://p.example', appStoreHost: 'apps.example', iosListingUrl: undefined })
    expect(text).toContain('{ siteOrigin: "https://p.example", appStoreHost: "apps.example" }')
    expect(text).not.toContain('__VELQUORA_')
  })
})

describe('the tree digest', () => {
  function tree(files: [string, string][]): string {
    const root = mkdtempSync(join(tmpdir(), 'digest-'))
    for (const [name, content] of files) {
      mkdirSync(join(root, name, '..'), { recursive: true })
      writeFileSync(join(root, name), content)
    }
    return root
  }

  it('depends on paths and contents, not on the order files were made', () => {
    const a = treeDigest(tree([['b/x.ts', '1'], ['a.ts', '2']]), ['.'])
    expect(treeDigest(tree([['a.ts', '2'], ['b/x.ts', '1']]), ['.'])).toBe(a)
    expect(treeDigest(tree([['a.ts', '2'], ['b/y.ts', '1']]), ['.'])).not.toBe(a)
    expect(treeDigest(tree([['a.ts', '21'], ['b/x.ts', '']]), ['.'])).not.toBe(a)
    expect(a).toMatch(/^[0-9a-f]{64}$/)
  })
})
