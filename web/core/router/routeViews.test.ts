import { describe, expect, it } from 'vitest'
import { routes } from './routes'
import { viewLoader } from './routeViews'

describe('route views', () => {
  it('gives every route of the table a view file or the pending page', () => {
    const viewRoutes = routes.filter((route) => 'component' in route)
    expect(viewRoutes.length).toBeGreaterThan(20)
    for (const route of viewRoutes) expect(typeof route.component, route.path).toBe('function')
  })

  it('refuses a view name that no file provides and the not-built list does not name', () => {
    expect(() => viewLoader('TimeRecrodView')).toThrow('"TimeRecrodView"')
  })

  it('loads a built view from its own file, not the pending page', async () => {
    const pending = (await import('./FeaturePendingView.vue')).default
    const built = await viewLoader('BusinessReviewShareView')()
    expect('default' in built ? built.default : built).not.toBe(pending)
    expect(viewLoader('LoginView')).not.toBe(viewLoader('BusinessReviewShareView'))
  })
})
