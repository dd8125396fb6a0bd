import { describe, expect, it } from 'vitest'
import { displayVersion, isWholeMajorVersion, versionAnchorId } from './releaseInfo'

describe('versionAnchorId', () => {
  it.each([
    ['3.0.3', undefined, 'web-version-3-0-3'],
    ['  v3.1.0-beta.2 ', 'macos', 'macos-version-3-1-0-beta-2'],
    ['V4.0', 'ios', 'ios-version-4-0'],
    ['-3..0-', undefined, 'web-version-3-0'],
  ])('%s on %s gives %s', (version, platform, anchor) => {
    expect(versionAnchorId(version, platform)).toBe(anchor)
  })
})

describe('whole major versions', () => {
  it.each([
    ['4.0', true, '4.0'],
    ['10.0.0', true, '10.0'],
    ['3.0.3', false, '3.0.3'],
    ['4.1', false, '4.1'],
    ['4.0.0.0', false, '4.0.0.0'],
  ])('%s', (version, whole, shown) => {
    expect([isWholeMajorVersion(version), displayVersion(version)]).toEqual([whole, shown])
  })
})
