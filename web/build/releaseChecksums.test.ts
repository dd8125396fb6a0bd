import { createHash } from 'node:crypto'
import { mkdirSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { describe, expect, it } from 'vitest'
import { recordChecksums } from './releaseChecksums'

describe('the release checksums', () => {
  it('take size and SHA-256 from the package files themselves and list them for the checksum tools', () => {
    const folder = mkdtempSync(join(tmpdir(), 'release-'))
    mkdirSync(join(folder, 'packages/android'), { recursive: true })
    writeFileSync(join(folder, 'packages/android/V.apk'), 'apk bytes')
    const catalog = { schemaVersion: 1, platforms: {
      android: { published: true, version: '1.0.16', packages: [{ label: 'APK', url: '/download/packages/android/V.apk' }] },
      ios: { published: true, version: 'x', packages: [{ label: 'Store', url: 'https://apps.apple.com/app/id1' }] },
    } }
    writeFileSync(join(folder, 'releases.json'), JSON.stringify(catalog))
    const sha = createHash('sha256').update('apk bytes').digest('hex')
    expect(recordChecksums(folder)).toEqual([`${sha}  packages/android/V.apk`])
    const written = JSON.parse(readFileSync(join(folder, 'releases.json'), 'utf8'))
    expect(written.platforms.android.packages[0]).toMatchObject({ size: 9, sha256: sha })
    expect(written.platforms.ios.packages[0].sha256).toBeUndefined()
    expect(readFileSync(join(folder, 'SHA256SUMS.txt'), 'utf8')).toBe(`${sha}  packages/android/V.apk\n`)
  })

  it('fails when a package file is missing rather than write a checksum', () => {
    const folder = mkdtempSync(join(tmpdir(), 'release-'))
    writeFileSync(join(folder, 'releases.json'), JSON.stringify({ schemaVersion: 1, platforms: {
      macos: { published: true, version: '3', packages: [{ label: 'DMG', url: '/download/packages/macos/V.dmg' }] },
    } }))
    expect(() => recordChecksums(folder)).toThrow(/ENOENT/)
  })
})
