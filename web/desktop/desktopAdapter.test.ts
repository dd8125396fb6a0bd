// @vitest-environment happy-dom
import { afterEach, describe, expect, it } from 'vitest'
import { installDesktopAdapter, platformMarker } from './desktopAdapter'

afterEach(() => {
  delete window.__VELQUORA_INTERNALS__
  delete document.documentElement.dataset.platform
  window.history.replaceState(null, '', '/')
})

function inShell() {
  window.__VELQUORA_INTERNALS__ = { invoke: async () => null }
}

describe('the desktop adapter at start-up', () => {
  it.each([
    ['the start path opens the sign-in page', '/', '/login'],
    ['a route stays where it is', '/app', '/app'],
    ['the start path with a query opens the sign-in page', '/?from=mail', '/login'],
  ])('%s', async (_name, from, to) => {
    window.history.replaceState(null, '', from)
    inShell()
    await installDesktopAdapter()
    expect(window.location.pathname).toBe(to)
  })

  it('replaces the history entry instead of adding one', async () => {
    window.history.replaceState(null, '', '/')
    const before = window.history.length
    inShell()
    await installDesktopAdapter()
    expect(window.history.length).toBe(before)
  })

  it('leaves a browser page alone', async () => {
    window.history.replaceState(null, '', '/')
    await installDesktopAdapter()
    expect(window.location.pathname).toBe('/')
    expect(document.documentElement.dataset.platform).toBeUndefined()
  })

  it.each([
    ['MacIntel', 'macos'],
    ['Linux x86_64', 'windows'],
    ['Win32', 'windows'],
  ])('marks platform %s as %s', (platform, marker) => {
    expect(platformMarker(platform)).toBe(marker)
  })
})
