// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { readSidebarCollapsed, SIDEBAR_COLLAPSED_KEY, writeSidebarCollapsed } from './sidebarCollapsed'
import { initSidebarStyle, resetSidebarStyleForTests, setSidebarStyle, SIDEBAR_STYLE_KEY, useSidebarStyle } from './useSidebarStyle'
import { applyAlignment, resetWorkspaceAlignmentForTests, useWorkspaceAlignment, WORKSPACE_ALIGNMENT_KEY } from './useWorkspaceAlignment'

const html = () => document.documentElement

function refusingStorage(): Storage {
  const refuse = () => { throw new Error('storage refused') }
  return { getItem: refuse, setItem: refuse, removeItem: refuse, clear: refuse, key: refuse, length: 0 }
}

beforeEach(() => {
  localStorage.clear()
  html().removeAttribute('data-sidebar-style')
  html().removeAttribute('data-workspace-alignment')
  resetSidebarStyleForTests()
  resetWorkspaceAlignmentForTests()
})
afterEach(() => {
  vi.unstubAllGlobals()
})

describe('sidebar collapsed state', () => {
  it.each([
    [null, true],
    ['1', true],
    ['0', false],
    ['false', true],
  ])('stored %s reads as collapsed %s', (stored, collapsed) => {
    if (stored !== null) localStorage.setItem(SIDEBAR_COLLAPSED_KEY, stored)
    expect(readSidebarCollapsed()).toBe(collapsed)
  })

  it('writes "1" and "0"', () => {
    writeSidebarCollapsed(false)
    expect(localStorage.getItem(SIDEBAR_COLLAPSED_KEY)).toBe('0')
    writeSidebarCollapsed(true)
    expect(localStorage.getItem(SIDEBAR_COLLAPSED_KEY)).toBe('1')
  })

  it('counts unreadable storage as collapsed', () => {
    vi.stubGlobal('localStorage', refusingStorage())
    expect(readSidebarCollapsed()).toBe(true)
  })
})

describe('sidebar style', () => {
  it.each([
    [null, 'classic'],
    ['paper', 'paper'],
    ['neon', 'classic'],
  ])('stored %s applies %s', (stored, applied) => {
    if (stored !== null) localStorage.setItem(SIDEBAR_STYLE_KEY, stored)
    initSidebarStyle()
    expect(html().getAttribute('data-sidebar-style')).toBe(applied)
  })

  it('stores a change, maps unknown keys to classic, and writes nothing when unchanged', () => {
    const { sidebarStyle } = useSidebarStyle()
    setSidebarStyle('paper')
    expect([sidebarStyle.value, localStorage.getItem(SIDEBAR_STYLE_KEY), html().dataset.sidebarStyle]).toEqual(['paper', 'paper', 'paper'])
    setSidebarStyle('neon')
    expect([sidebarStyle.value, localStorage.getItem(SIDEBAR_STYLE_KEY)]).toEqual(['classic', 'classic'])
    localStorage.setItem(SIDEBAR_STYLE_KEY, 'changed elsewhere')
    setSidebarStyle('classic')
    expect(localStorage.getItem(SIDEBAR_STYLE_KEY)).toBe('changed elsewhere')
  })
})

describe('workspace alignment', () => {
  it.each([
    [null, 'left'],
    ['center', 'center'],
    ['right', 'left'],
  ])('stored %s applies %s on first use', (stored, applied) => {
    if (stored !== null) localStorage.setItem(WORKSPACE_ALIGNMENT_KEY, stored)
    expect(useWorkspaceAlignment().alignment.value).toBe(applied)
    expect(html().getAttribute('data-workspace-alignment')).toBe(applied)
  })

  it('refuses anything but left and center and changes nothing', () => {
    applyAlignment('center')
    expect(applyAlignment('right')).toEqual({ applied: false, persisted: false })
    expect(localStorage.getItem(WORKSPACE_ALIGNMENT_KEY)).toBe('center')
    expect(html().dataset.workspaceAlignment).toBe('center')
  })

  it('applies a choice even when storage refuses it, and says so', () => {
    vi.stubGlobal('localStorage', refusingStorage())
    expect(applyAlignment('center')).toEqual({ applied: true, persisted: false })
    expect(html().dataset.workspaceAlignment).toBe('center')
  })
})
