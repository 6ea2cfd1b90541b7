// SPDX-License-Identifier: GPL-3.0-or-later
// The "SPARC-Galaxien" window in the page: the list with its search, the rotation curve with its
// components and residuals, the acceleration relation, the parameters, both fits in a worker
// (cancelled by ending it, the page staying responsive meanwhile) and their table. Curves,
// residuals, rows and fits come from the core (web/SparcPage.cpp); names from the desktop's
// SPARC window (page-assets) and translations. Element ids as the desktop names its controls, but
// for its MOND button, SparcMondFitButton beside the classroom's MondFitButton in one page.

import uPlot from 'uplot';
import { assets } from 'page-data';
import type { Core } from './core';
import type { Translator } from './translate';

interface Row {
  value: number | null;
  used: boolean;
  fitted: boolean;
  error: number;
  errorValue: number | null;
  digits: number;
}
interface Rows {
  fitted: boolean;
  parameters: Row[];
  chi2: number;
  points: number;
  k: number;
  dof: number;
  chi2PerDof: number | null;
  virial: number[] | null;
}
interface Fit {
  halo: number;
  interpolation: number;
  model: number[];
  rows: Rows;
}
interface Catalogue {
  galaxies: { name: string; distance: number; points: number; bulge: boolean }[];
  parameters: { key: string; minimum: number; maximum: number; logarithmic: boolean }[];
  halos: { keyword: string }[];
  interpolations: { keyword: string }[];
  start: number[];
}

const sliderSteps = 1000;
// QuotedError::Form, in its order.
const quoted = { atBound: 0, undetermined: 1, plusMinus: 2, factor: 3 };

export class SparcView {
  private readonly catalogue: Catalogue;
  private readonly root: HTMLElement;
  private galaxy = 0;
  private shown: number[] = [];
  private values: number[];
  private halo = 0;
  private interpolation = 1;
  private fits = new Map<number, { darkMatter?: Fit; mond?: Fit }>();
  private worker: Worker | null = null;
  private running: { galaxy: number; prediction: number } | null = null;
  private rotation: uPlot | null = null;
  private residuals: uPlot | null = null;
  private relation: uPlot | null = null;
  private status = '';
  // Counts the finished fits and redraws, for tests and benchmarks that wait for one.
  fitsDone = 0;
  redraws = 0;
  lastFit: Fit | null = null;

  constructor(
    private readonly core: Core,
    private readonly tr: Translator,
    private readonly workerSource: string,
  ) {
    this.catalogue = JSON.parse(core.call('rk_sparc_catalogue'));
    this.values = [...this.catalogue.start];
    this.interpolation = this.catalogue.interpolations.findIndex((i) => i.keyword === 'rar');
    this.root = document.createElement('div');
    this.root.id = 'SparcWindow';
    this.root.hidden = true;
    this.root.innerHTML = `
      <div class="sparc-list">
        <input id="SearchField" type="search">
        <select id="GalaxyList" size="24"></select>
        <div id="NotFound" hidden></div>
      </div>
      <div class="sparc-plots">
        <div class="sparc-tabs"><button id="RotationTab"></button><button id="RelationTab"></button>
          <button id="SavePngButton"></button><button id="SaveSvgButton"></button><button id="CloseSparcButton">×</button></div>
        <div id="RotationPlot"></div><div id="ResidualPlot"></div><div id="RelationPlot" hidden></div>
        <div id="RelationCount"></div><div id="ReadOut"></div>
      </div>
      <div class="sparc-controls">
        <label id="HaloLabel"></label><select id="HaloChooser"></select>
        <div id="Parameters"></div>
        <label><input id="MondBox" type="checkbox"><span id="MondBoxLabel"></span></label>
        <label id="InterpolationLabel"></label><select id="InterpolationChooser"></select>
        <div class="sparc-fit">
          <label><input id="FreeAlphaBox" type="checkbox"><span id="FreeAlphaLabel"></span></label>
          <label><input id="FreeA0Box" type="checkbox"><span id="FreeA0Label"></span></label>
          <button id="DarkMatterFitButton"></button><button id="SparcMondFitButton"></button>
          <button id="CancelFitButton" disabled></button>
          <div id="FitStatus"></div>
          <table id="FitTable"></table>
        </div>
      </div>`;
    document.body.append(this.root);
    this.buildParameters();
    this.connect();
    this.retranslate();
    this.search('');
  }

  private el<T extends HTMLElement = HTMLElement>(id: string): T {
    return this.root.querySelector(`#${id}`) as T;
  }

  open(): void {
    this.root.hidden = false;
    this.redraw();
    this.el('SearchField').focus();
  }

  private buildParameters(): void {
    const box = this.el('Parameters');
    for (const p of this.catalogue.parameters) {
      const row = document.createElement('div');
      row.className = 'sparc-parameter';
      row.innerHTML = `<label id="${p.key}_label"></label><input id="${p.key}_slider" type="range" min="0" max="${sliderSteps}" step="1"><input id="${p.key}_box" type="number">`;
      box.append(row);
    }
  }

  private connect(): void {
    this.el('SearchField').addEventListener('input', (e) => this.search((e.target as HTMLInputElement).value));
    this.el<HTMLSelectElement>('GalaxyList').addEventListener('change', (e) => {
      this.galaxy = Number((e.target as HTMLSelectElement).value);
      this.status = this.running ? this.tr.text('SparcFitPanel', 'Anpassung läuft …') : '';
      this.redraw();
    });
    this.el('HaloChooser').addEventListener('change', (e) => {
      this.halo = Number((e.target as HTMLSelectElement).value);
      this.redraw();
    });
    this.el('InterpolationChooser').addEventListener('change', (e) => {
      this.interpolation = Number((e.target as HTMLSelectElement).value);
      this.redraw();
    });
    this.el('MondBox').addEventListener('change', () => {
      if (!this.el<HTMLInputElement>('MondBox').checked) delete this.fitsOf(this.galaxy).mond;
      this.redraw();
    });
    this.catalogue.parameters.forEach((p, k) => {
      const slider = this.el<HTMLInputElement>(`${p.key}_slider`);
      const box = this.el<HTMLInputElement>(`${p.key}_box`);
      slider.addEventListener('input', () => {
        const t = Number(slider.value) / sliderSteps;
        this.values[k] = p.logarithmic
          ? 10 ** (Math.log10(p.minimum) + t * (Math.log10(p.maximum) - Math.log10(p.minimum)))
          : p.minimum + t * (p.maximum - p.minimum);
        this.redraw();
      });
      box.addEventListener('change', () => {
        const value = Number(box.value) * this.parameterUnit(k);
        if (Number.isFinite(value) && value >= p.minimum && value <= p.maximum) this.values[k] = value;
        this.redraw();
      });
    });
    this.el('DarkMatterFitButton').addEventListener('click', () => this.fit(0));
    this.el('SparcMondFitButton').addEventListener('click', () => this.fit(1));
    this.el('CancelFitButton').addEventListener('click', () => this.cancel());
    this.el('RotationTab').addEventListener('click', () => this.showTab(false));
    this.el('RelationTab').addEventListener('click', () => this.showTab(true));
    this.el('SavePngButton').addEventListener('click', () => this.savePng());
    this.el('SaveSvgButton').addEventListener('click', () => this.saveSvg());
    this.el('CloseSparcButton').addEventListener('click', () => (this.root.hidden = true));
  }

  private names() {
    return assets.languages[this.tr.language].sparc;
  }
  private parameterUnit(k: number): number {
    return this.names().parameters[k].unit;
  }
  private number(value: number | null, digits = 3): string {
    if (value === null) return '–';
    return new Intl.NumberFormat(this.tr.language, { maximumSignificantDigits: digits }).format(value);
  }

  private search(typed: string): void {
    this.shown = JSON.parse(this.core.call('rk_sparc_search', typed));
    const list = this.el<HTMLSelectElement>('GalaxyList');
    list.textContent = '';
    for (const k of this.shown) {
      const g = this.catalogue.galaxies[k];
      list.add(new Option(`${g.name}   ${this.number(g.distance)} Mpc   ${g.points}`, String(k), false, k === this.galaxy));
    }
    const notFound = this.el('NotFound');
    notFound.hidden = this.shown.length > 0;
  }

  retranslate(): void {
    const t = (context: string, text: string) => this.tr.text(context, text);
    this.el<HTMLInputElement>('SearchField').placeholder = t('SparcWindow', 'Suchen: Name, Entfernung, Punkte');
    this.el('RotationTab').textContent = t('SparcWindow', 'Rotationskurve');
    this.el('RelationTab').textContent = t('SparcWindow', 'Beschleunigungsrelation');
    this.el('SavePngButton').textContent = `PNG ${t('SparcWindow', 'Speichern …')}`;
    this.el('SaveSvgButton').textContent = `SVG ${t('SparcWindow', 'Speichern …')}`;
    this.el('HaloLabel').textContent = t('SparcWindow', 'Profil');
    this.el('MondBoxLabel').textContent = t('SparcWindow', 'MOND-Kurve zeigen');
    this.el('InterpolationLabel').textContent = t('SparcWindow', 'Interpolation');
    this.el('FreeAlphaLabel').textContent = t('SparcFitPanel', 'Einasto-α frei');
    this.el('FreeA0Label').textContent = t('SparcFitPanel', 'a₀ frei');
    this.el('DarkMatterFitButton').textContent = t('SparcFitPanel', 'Dunkle Materie anpassen');
    this.el('SparcMondFitButton').textContent = t('SparcFitPanel', 'MOND anpassen');
    this.el('CancelFitButton').textContent = t('SparcFitPanel', 'Abbrechen');
    const names = this.names();
    const halo = this.el<HTMLSelectElement>('HaloChooser');
    halo.textContent = '';
    names.halos.forEach((name: string, k: number) => {
      const option = new Option(name, String(k), false, k === this.halo);
      option.dataset.keyword = this.catalogue.halos[k].keyword;
      halo.add(option);
    });
    const interpolation = this.el<HTMLSelectElement>('InterpolationChooser');
    interpolation.textContent = '';
    names.interpolations.forEach((name: string, k: number) =>
      interpolation.add(new Option(name, String(k), false, k === this.interpolation)),
    );
    this.catalogue.parameters.forEach((p, k) => (this.el(`${p.key}_label`).innerHTML = names.parameters[k].label));
    this.search(this.el<HTMLInputElement>('SearchField').value);
    if (!this.root.hidden) this.redraw();
  }

  private fitsOf(galaxy: number) {
    let fits = this.fits.get(galaxy);
    if (!fits) this.fits.set(galaxy, (fits = {}));
    return fits;
  }

  // Υ_disk Υ_bulge halo density scale α interpolation a0, as ReadModel reads them.
  private modelText(values: number[], halo: number, interpolation: number): string {
    const [ud, ub, density, scale, alpha, a0] = values;
    return [ud, ub, halo, density, scale, alpha, interpolation, a0].map(String).join(' ');
  }

  redraw(): void {
    const mond = this.el<HTMLInputElement>('MondBox').checked;
    const mondFit = this.fitsOf(this.galaxy).mond;
    const own = mondFit ? ` 1 ${this.modelText(mondFit.model, mondFit.halo, mondFit.interpolation)}` : ' 0';
    const shot = JSON.parse(
      this.core.call('rk_sparc_snapshot', `${this.galaxy} ${mond ? 1 : 0} ${this.modelText(this.values, this.halo, this.interpolation)}${own}`),
    );
    this.catalogue.parameters.forEach((p, k) => {
      const slider = this.el<HTMLInputElement>(`${p.key}_slider`);
      const box = this.el<HTMLInputElement>(`${p.key}_box`);
      const v = this.values[k];
      const t = p.logarithmic
        ? (Math.log10(v) - Math.log10(p.minimum)) / (Math.log10(p.maximum) - Math.log10(p.minimum))
        : (v - p.minimum) / (p.maximum - p.minimum);
      slider.value = String(Math.round(t * sliderSteps));
      box.value = (v / this.parameterUnit(k)).toPrecision(4);
      slider.disabled = box.disabled = !shot.applies[k];
    });
    this.el<HTMLSelectElement>('InterpolationChooser').disabled = !!mondFit;
    this.drawRotation(shot, mond);
    this.drawRelation(shot);
    this.showTable();
    this.el('FitStatus').textContent = this.status;
    ++this.redraws;
  }

  private plotSize(id: string, height: number) {
    const width = Math.max(320, this.el(id).parentElement!.clientWidth - 8);
    return { width, height };
  }

  private drawRotation(shot: any, mond: boolean): void {
    const names = this.names();
    const c = shot.curves;
    // Observed points on the curves' radii, where uPlot needs one x axis for every series.
    const xs: number[] = [...c.radius, ...shot.radius].sort((a: number, b: number) => a - b);
    const at = (radii: number[], values: (number | null)[]) => {
      const byRadius = new Map(radii.map((r, k) => [r, values[k]]));
      return xs.map((x) => byRadius.get(x) ?? null);
    };
    const kinds = ['gas', 'disk', 'bulge', 'halo', 'total', 'mond'];
    const shownKinds = kinds.filter(
      (k) => (k !== 'bulge' || this.catalogue.galaxies[this.galaxy].bulge) && (k !== 'mond' || mond) && (k !== 'halo' || this.halo !== 4),
    );
    const data: uPlot.AlignedData = [
      xs,
      at(shot.radius, shot.velocity),
      ...shownKinds.map((k) => at(c.radius, c[k])),
    ] as uPlot.AlignedData;
    const style = (k: string) => names.curves[kinds.indexOf(k)];
    const series: uPlot.Series[] = [
      { label: this.tr.text('SparcPlots', 'Radius R (kpc)') },
      {
        label: this.tr.text('SparcPlots', 'Messpunkte'),
        stroke: '#000000',
        paths: () => null,
        points: { show: true, size: 6, fill: '#000000' },
      },
      ...shownKinds.map((k) => ({
        label: style(k).label,
        stroke: style(k).colour,
        dash: style(k).dashed ? [6, 4] : undefined,
        width: k === 'total' || k === 'mond' ? 2 : 1.5,
        spanGaps: true,
        points: { show: false },
      })),
    ];
    this.rotation?.destroy();
    this.rotation = new uPlot(
      {
        ...this.plotSize('RotationPlot', 380),
        title: this.catalogue.galaxies[this.galaxy].name,
        series,
        scales: { x: { time: false } },
        axes: [{ label: this.tr.text('SparcPlots', 'Radius R (kpc)') }, { label: this.tr.text('SparcPlots', 'Rotationsgeschwindigkeit (km/s)') }],
        hooks: { setCursor: [(u) => this.showReadOut(u)] },
      },
      data,
      this.el('RotationPlot'),
    );
    const residualSeries = [shot.residuals.darkMatter, ...(mond ? [shot.residuals.mond] : [])];
    this.residuals?.destroy();
    this.residuals = new uPlot(
      {
        ...this.plotSize('ResidualPlot', 160),
        series: [
          {},
          ...residualSeries.map((_, k) => ({
            label: k ? style('mond').label : style('total').label,
            stroke: k ? style('mond').colour : style('total').colour,
            paths: () => null,
            points: { show: true, size: 5, fill: k ? style('mond').colour : style('total').colour },
          })),
        ],
        scales: { x: { time: false } },
        axes: [{}, { label: '(V_obs − V)/σ' }],
      },
      [shot.radius, ...residualSeries] as uPlot.AlignedData,
      this.el('ResidualPlot'),
    );
  }

  private showReadOut(u: uPlot): void {
    const k = u.cursor.idx;
    if (k === null || k === undefined) return;
    const lines = u.series
      .slice(1)
      .map((s, j) => [s.label, u.data[j + 1][k]] as const)
      .filter(([, v]) => v !== null && v !== undefined)
      .map(([label, v]) => `${label}: ${this.number(v as number)} km/s`);
    this.el('ReadOut').textContent = `R = ${this.number(u.data[0][k] as number)} kpc  ${lines.join('  ')}`;
  }

  private drawRelation(shot: any): void {
    if (this.el('RelationPlot').hidden) return;
    const cloud = JSON.parse(this.core.call('rk_sparc_cloud', this.values[0], this.values[1]));
    const points: [number, number][] = [...cloud.points, ...shot.relation];
    const xs = [...new Set(points.map((p) => Math.log10(p[0])))].sort((a, b) => a - b);
    const column = (list: [number, number][]) => {
      const byX = new Map(list.map((p) => [Math.log10(p[0]), Math.log10(p[1])]));
      return xs.map((x) => byX.get(x) ?? null);
    };
    this.relation?.destroy();
    this.relation = new uPlot(
      {
        ...this.plotSize('RelationPlot', 540),
        title: this.tr.text('SparcPlots', 'Beschleunigungsrelation (MOND)'),
        series: [
          {},
          { label: this.tr.text('SparcPlots', 'alle %1 Galaxien (Υ %2 / %3)', [String(cloud.galaxies), this.number(this.values[0]), this.number(this.values[1])]), stroke: '#b0b0b0', paths: () => null, points: { show: true, size: 3, fill: '#b0b0b0' } },
          { label: this.catalogue.galaxies[this.galaxy].name, stroke: '#c00000', paths: () => null, points: { show: true, size: 6, fill: '#c00000' } },
        ],
        scales: { x: { time: false } },
        axes: [{ label: 'log₁₀ g_bar (m/s²)' }, { label: 'log₁₀ g_obs (m/s²)' }],
      },
      [xs, column(cloud.points), column(shot.relation)] as uPlot.AlignedData,
      this.el('RelationPlot'),
    );
    this.el('RelationCount').textContent = this.tr.text('SparcWindow', '%1 Punkte von %2 Galaxien', [String(cloud.points.length), String(cloud.galaxies)]);
  }

  private showTab(relation: boolean): void {
    this.el('RotationPlot').hidden = relation;
    this.el('ResidualPlot').hidden = relation;
    this.el('RelationPlot').hidden = !relation;
    this.redraw();
  }

  // A fit in the worker; ending the worker cancels it.
  private fit(prediction: number): void {
    this.cancel();
    const worker = new Worker(this.workerSource);
    this.worker = worker;
    this.running = { galaxy: this.galaxy, prediction };
    const freeAlpha = this.el<HTMLInputElement>('FreeAlphaBox').checked ? 1 : 0;
    const freeA0 = this.el<HTMLInputElement>('FreeA0Box').checked ? 1 : 0;
    const halo = this.halo;
    const interpolation = this.interpolation;
    worker.onmessage = (event) => {
      const running = this.running!;
      this.finishWorker();
      const fit: Fit = { ...JSON.parse(event.data), halo, interpolation };
      const name = this.catalogue.galaxies[running.galaxy].name;
      if (running.galaxy !== this.galaxy) {
        this.status = this.tr.text('SparcFitPanel', 'Die Galaxie wurde gewechselt; die Anpassung ist verworfen.');
      } else if (running.prediction === 0) {
        this.fitsOf(running.galaxy).darkMatter = fit;
        this.values = fit.model;
        this.status = this.tr.text('SparcFitPanel', '%1 an %2 angepasst.', [this.tr.text('SparcFitPanel', 'Dunkle Materie'), name]);
      } else {
        this.fitsOf(running.galaxy).mond = fit;
        this.el<HTMLInputElement>('MondBox').checked = true;
        this.status = this.tr.text('SparcFitPanel', 'MOND (%1) an %2 angepasst.', [this.names().interpolations[interpolation], name]);
      }
      this.lastFit = fit;
      ++this.fitsDone;
      this.redraw();
    };
    worker.postMessage(`${this.galaxy} ${prediction} ${freeAlpha} ${freeA0} ${this.modelText(this.values, halo, interpolation)}`);
    this.el<HTMLButtonElement>('CancelFitButton').disabled = false;
    this.status = this.tr.text('SparcFitPanel', 'Anpassung läuft …');
    this.el('FitStatus').textContent = this.status;
  }

  private finishWorker(): void {
    this.worker?.terminate();
    this.worker = null;
    this.running = null;
    this.el<HTMLButtonElement>('CancelFitButton').disabled = true;
  }

  private cancel(): void {
    if (!this.worker) return;
    this.finishWorker();
    this.status = this.tr.text('SparcFitPanel', 'Anpassung abgebrochen; die Regler sind unverändert.');
    this.el('FitStatus').textContent = this.status;
  }

  // The rows of both fits of the galaxy shown, as the desktop's result table has them.
  private showTable(): void {
    const fits = this.fitsOf(this.galaxy);
    const table = this.el<HTMLTableElement>('FitTable');
    table.textContent = '';
    const columns = [fits.darkMatter, fits.mond];
    if (!columns[0] && !columns[1]) return;
    const names = this.names();
    const head = table.insertRow();
    const headers = [
      this.tr.text('SparcFitPanel', 'Größe'),
      this.tr.text('SparcFitPanel', 'Dunkle Materie') + (fits.darkMatter ? `\n${names.halos[fits.darkMatter.halo]}` : ''),
      'MOND' + (fits.mond ? `\n${names.interpolations[fits.mond.interpolation]}` : ''),
    ];
    for (const h of headers) {
      const th = document.createElement('th');
      th.textContent = h;
      head.append(th);
    }
    const add = (name: string, cell: (rows: Rows) => [string, boolean?]) => {
      const row = table.insertRow();
      row.insertCell().textContent = name;
      for (const column of columns) {
        const td = row.insertCell();
        if (!column) continue;
        const [text, warn] = cell(column.rows);
        td.textContent = text;
        if (warn) td.className = 'warn';
      }
    };
    this.catalogue.parameters.forEach((_, k) => {
      if (!columns.some((c) => c?.rows.parameters[k].used)) return;
      add(names.parameters[k].name, (rows) => {
        const p = rows.parameters[k];
        if (!p.used) return [''];
        const unit = names.parameters[k].unit;
        const value = this.number(p.value! / unit);
        if (!p.fitted) return [value + this.tr.text('SparcFitPanel', '  (fest)')];
        if (p.error === quoted.atBound) return [value + this.tr.text('SparcFitPanel', '  (am Rand des Reglers)'), true];
        if (p.error === quoted.undetermined) return [value + this.tr.text('SparcFitPanel', '  (Fehler nicht bestimmbar)')];
        if (p.error === quoted.plusMinus) return [`${value} ± ${this.number(p.errorValue! / unit, p.digits)}`];
        return [`${value} ×/÷ ${this.number(p.errorValue, p.digits)}`];
      });
    });
    add('χ²', (r) => [this.number(r.chi2, 4)]);
    add('N', (r) => [String(r.points)]);
    add('k', (r) => [String(r.k)]);
    add('N − k', (r) => [String(r.dof)]);
    add('χ²/(N − k)', (r) => [this.number(r.chi2PerDof)]);
    if (fits.darkMatter?.rows.virial) {
      add('c200', (r) => [r.virial ? this.number(r.virial[0]) : '']);
      add('V200 (km/s)', (r) => [r.virial ? this.number(r.virial[2]) : '']);
      add('M200 (M☉)', (r) => [r.virial ? this.number(r.virial[3]) : '']);
    }
  }

  private download(name: string, url: string): void {
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    a.click();
  }

  private savePng(): void {
    const canvas = this.el('RotationPlot').querySelector('canvas');
    if (canvas) this.download(`${this.catalogue.galaxies[this.galaxy].name}.png`, canvas.toDataURL('image/png'));
  }

  // The rotation curve as lines and points in plot coordinates, scaled to the plot's box.
  private saveSvg(): void {
    const u = this.rotation;
    if (!u) return;
    const width = 800;
    const height = 500;
    const margin = 50;
    const [xMin, xMax] = [u.scales.x.min!, u.scales.x.max!];
    const [yMin, yMax] = [u.scales.y.min!, u.scales.y.max!];
    const px = (x: number) => margin + ((x - xMin) / (xMax - xMin)) * (width - 2 * margin);
    const py = (y: number) => height - margin - ((y - yMin) / (yMax - yMin)) * (height - 2 * margin);
    const parts = [`<rect x="${margin}" y="${margin}" width="${width - 2 * margin}" height="${height - 2 * margin}" fill="none" stroke="#000"/>`];
    u.series.slice(1).forEach((s, j) => {
      const ys = u.data[j + 1];
      const stroke = typeof s.stroke === 'function' ? '#000' : String(s.stroke);
      const points = u.data[0].map((x, k) => [x, ys[k]] as const).filter(([, y]) => y !== null && y !== undefined);
      if (j === 0) for (const [x, y] of points) parts.push(`<circle cx="${px(x)}" cy="${py(y!)}" r="2.5" fill="${stroke}"/>`);
      else parts.push(`<polyline fill="none" stroke="${stroke}" points="${points.map(([x, y]) => `${px(x)},${py(y!)}`).join(' ')}"/>`);
    });
    parts.push(`<text x="${width / 2}" y="${margin - 15}" text-anchor="middle">${this.catalogue.galaxies[this.galaxy].name}</text>`);
    const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" font-family="sans-serif" font-size="14">${parts.join('')}</svg>`;
    this.download(`${this.catalogue.galaxies[this.galaxy].name}.svg`, `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}`);
  }
}

// The worker's side: a core of its own, one fit per worker.
export function runFitWorker(load: () => Promise<Core>): void {
  const core = load();
  self.onmessage = async (event: MessageEvent<string>) => postMessage((await core).call('rk_sparc_fit', event.data));
}
