// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest'

const opened = vi.fn(async (_url: string) => {})
vi.mock('@/desktop/adapter/desktopActions', () => ({ openExternally: (url: string) => opened(url) }))

const { openContactLink } = await import('./openContactLink')

describe('openContactLink', () => {
  afterEach(() => {
    delete window.__VELQUORA_INTERNALS__
    opened.mockClear()
    vi.restoreAllMocks()
  })

  it('hands a mail link to the system opener inside the shell, never to the web view', async () => {
    window.__VELQUORA_INTERNALS__ = { invoke: vi.fn() }
    const before = window.location.href
    await openContactLink('mailto:hello@velquora.test')
    expect(opened).toHaveBeenCalledWith('mailto:hello@velquora.test')
    expect(window.location.href).toBe(before)
  })

  it('opens web links in a new window without opener, and ignores other schemes', async () => {
    const open = vi.spyOn(window, 'open').mockReturnValue(null)
    await openContactLink('https://velquora.test/contact')
    await openContactLink('javascript:alert(1)')
    expect(open).toHaveBeenCalledTimes(1)
    expect(open).toHaveBeenCalledWith('https://velquora.test/contact', '_blank', 'noopener,noreferrer')
    expect(opened).not.toHaveBeenCalled()
  })
})
