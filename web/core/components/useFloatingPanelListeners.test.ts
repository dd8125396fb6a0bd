// @vitest-environment happy-dom
import { mount } from '@vue/test-utils'
import { describe, expect, it, vi } from 'vitest'
import { defineComponent, h, nextTick, ref } from 'vue'
import { useFloatingPanelListeners } from './useFloatingPanelListeners'

function panelOwner() {
  const open = ref(false)
  const onPointerDown = vi.fn()
  const reposition = vi.fn()
  const Owner = defineComponent(() => {
    useFloatingPanelListeners(open, onPointerDown, reposition)
    return () => h('div')
  })
  return { open, onPointerDown, reposition, wrapper: mount(Owner) }
}

describe('floating panel listeners', () => {
  it('listen only while the panel is open', async () => {
    const { open, onPointerDown, reposition } = panelOwner()
    document.dispatchEvent(new Event('pointerdown'))
    open.value = true
    await nextTick()
    document.dispatchEvent(new Event('pointerdown'))
    window.dispatchEvent(new Event('resize'))
    open.value = false
    await nextTick()
    document.dispatchEvent(new Event('pointerdown'))
    expect(onPointerDown).toHaveBeenCalledOnce()
    expect(reposition).toHaveBeenCalledOnce()
  })

  it('stop listening when the owner goes while the panel is open', async () => {
    const { open, onPointerDown, wrapper } = panelOwner()
    open.value = true
    await nextTick()
    wrapper.unmount()
    document.dispatchEvent(new Event('pointerdown'))
    expect(onPointerDown).not.toHaveBeenCalled()
  })
  it('pass keys on while open, and listen from the start to a panel that mounts open', async () => {
    const open = ref(true)
    const onKeydown = vi.fn()
    const Owner = defineComponent(() => {
      useFloatingPanelListeners(open, null, vi.fn(), onKeydown)
      return () => h('div')
    })
    mount(Owner)
    document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape' }))
    open.value = false
    await nextTick()
    document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape' }))
    expect(onKeydown).toHaveBeenCalledOnce()
  })
})
