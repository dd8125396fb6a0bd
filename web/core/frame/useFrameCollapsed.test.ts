// @vitest-environment happy-dom
import { afterEach, describe, expect, it } from 'vitest'
import { frameCollapsed } from './useFrameCollapsed'
import { SIDEBAR_COLLAPSED_KEY } from './sidebarCollapsed'

describe("the root's view of the collapsed sidebar", () => {
  afterEach(() => {
    document.body.innerHTML = ''
    localStorage.clear()
  })

  it.each([
    ['a collapsed frame', '<div data-app-shell class="app-shell is-collapsed"></div>', '0', true],
    ['an expanded frame', '<div data-app-shell class="app-shell"></div>', '1', false],
    ['no frame and an expanded store', '', '0', false],
    ['no frame and nothing stored', '', null, true],
  ])('reads %s', (_name, html, stored, collapsed) => {
    document.body.innerHTML = html
    if (stored !== null) localStorage.setItem(SIDEBAR_COLLAPSED_KEY, stored)
    expect(frameCollapsed(document)).toBe(collapsed)
  })
})
